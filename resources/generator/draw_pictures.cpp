// Draws the program's two pictures, the title and the t formulas, into the
// folder given on the command line, each once at its own size and once at
// twice the size ("@2x") for high-resolution displays. Run it only when the
// pictures change.
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Formulas are laid out with two box types, FormulaText and Root, that both answer Width, Ascent
// and Descent and draw at a baseline, so the DrawFraction template takes either as numerator or
// denominator. Measuring and painting share one walk over the markup, so the advance used for
// layout is the one painted. Each picture function paints a BlankImage in logical pixels. main
// runs every entry of kPictures at ratios 1 and 2 and stops at the first file that fails to save.
const QString kFamily = QStringLiteral("DejaVu Sans");
const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kTitleInk(0x1f, 0x3a, 0x68);

// The size is truncated to whole pixels, so the 12 px body's script font, 12 × 0.72 = 8.64,
// becomes 8 px.
QFont FontOfSize(double pixels, bool bold = false) {
    QFont font(kFamily);
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Formula text with "_x" or "_{xy}" for a subscript and "^x" for a
// superscript; a subscript followed by a superscript stacks the two.
class FormulaText {
public:
    FormulaText(QString markup, double pixels) : m_markup(std::move(markup)), m_font(FontOfSize(pixels)),
        m_script(FontOfSize(pixels * 0.72)) {}

    // Width is a walk with no painter, so it only measures.
    double Width() const { return Walk(nullptr, {}); }
    double Ascent() const {
        // The taller of the body's ascent and a superscript's top, which sits ScriptRise plus the
        // script ascent above the baseline.
        return std::max(QFontMetricsF(m_font).ascent(), ScriptRise() + QFontMetricsF(m_script).ascent());
    }
    double Descent() const { return QFontMetricsF(m_font).descent(); }
    void Draw(QPainter& painter, QPointF baseline) const { Walk(&painter, baseline); }

private:
    // Both offsets scale with the body's integer pixel size: at 12 px a superscript rises 5.04 and
    // a subscript drops 2.64.
    double ScriptRise() const { return m_font.pixelSize() * 0.42; }
    double ScriptDrop() const { return m_font.pixelSize() * 0.22; }

    // Reads one script group after a '_' or '^' at index i; leaves i after it.
    QString ReadGroup(qsizetype& i) const {
        // A braced group "_{xy}" yields "xy" and leaves i just past the closing brace.
        if (i < m_markup.size() && m_markup[i] == u'{') {
            const qsizetype end = m_markup.indexOf(u'}', i);
            const QString group = m_markup.mid(i + 1, end - i - 1);
            i = end + 1;
            return group;
        }
        return m_markup.mid(i++, 1);
    }

    // With a null painter nothing is drawn and only the advance is summed. The result is the total
    // advance from origin.x, the same whether drawing or measuring.
    double Walk(QPainter* painter, QPointF origin) const {
        const QFontMetricsF body(m_font);
        const QFontMetricsF script(m_script);
        double x = origin.x();
        qsizetype i = 0;
        while (i < m_markup.size()) {
            const QChar c = m_markup[i++];
            if (c == u'_' || c == u'^') {
                QString sub;
                QString sup;
                (c == u'_' ? sub : sup) = ReadGroup(i);
                // A '^' right after a subscript group stacks in the same column: "SD_1^2" gives
                // sub "1" and sup "2" drawn at one x.
                if (c == u'_' && i < m_markup.size() && m_markup[i] == u'^') {
                    ++i;
                    sup = ReadGroup(i);
                }
                if (painter != nullptr) {
                    painter->setFont(m_script);
                    if (!sub.isEmpty()) painter->drawText(QPointF(x, origin.y() + ScriptDrop()), sub);
                    if (!sup.isEmpty()) painter->drawText(QPointF(x, origin.y() - ScriptRise()), sup);
                }
                // The column is as wide as the wider of the two scripts, plus 0.5. A missing
                // script is empty and adds nothing.
                x += std::max(script.horizontalAdvance(sub), script.horizontalAdvance(sup)) + 0.5;
                continue;
            }
            if (painter != nullptr) {
                painter->setFont(m_font);
                painter->drawText(QPointF(x, origin.y()), QString(c));
            }
            // Plain characters are measured and drawn one at a time, so each advances by its own
            // width with no pairing between neighbours.
            x += body.horizontalAdvance(c);
        }
        return x - origin.x();
    }

    QString m_markup;
    QFont m_font;
    QFont m_script;
};

// A radical sign over formula text.
class Root {
public:
    explicit Root(FormulaText radicand) : m_radicand(std::move(radicand)) {}

    // The 11-wide sign comes first, and 2 more lets the overbar run past the radicand's end.
    double Width() const { return kSignWidth + m_radicand.Width() + 2; }
    // 3 above the radicand leaves room for the overbar; 1 below lets the sign's foot reach under
    // the text.
    double Ascent() const { return m_radicand.Ascent() + 3; }
    double Descent() const { return m_radicand.Descent() + 1; }

    void Draw(QPainter& painter, QPointF baseline) const {
        const double top = baseline.y() - Ascent() + 0.5;
        const double bottom = baseline.y() + Descent();
        const double x = baseline.x();
        QPainterPath sign;
        // The tick starts 42% of the box height up and rises to 50% over 2.5 px. It falls to the
        // bottom at 5.5, climbs to the top at 9, then runs along the top to the full Width.
        sign.moveTo(x, bottom - (bottom - top) * 0.42);
        sign.lineTo(x + 2.5, bottom - (bottom - top) * 0.5);
        sign.lineTo(x + 5.5, bottom);
        sign.lineTo(x + 9, top);
        sign.lineTo(x + Width(), top);
        painter.setPen(QPen(kInk, 1.1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(sign);
        // The radicand shares the baseline, starting just after the sign.
        m_radicand.Draw(painter, {x + kSignWidth, baseline.y()});
    }

private:
    static constexpr double kSignWidth = 11;
    FormulaText m_radicand;
};

// "left = numerator over denominator", the bar on the maths axis of the line.
template <class Numerator, class Denominator>
void DrawFraction(QPainter& painter, QPointF baseline, const FormulaText& left, const Numerator& numerator,
                  const Denominator& denominator) {
    // The bar's axis is 0.55 of the x-height of a 12 px font above the baseline, whatever size the
    // parts use.
    const double axis = baseline.y() - QFontMetricsF(FontOfSize(12)).xHeight() * 0.55;
    left.Draw(painter, baseline);
    // The bar starts 2 past the left text and is 6 wider than the wider part, so the centred parts
    // keep at least 3 on each side.
    const double barLeft = baseline.x() + left.Width() + 2;
    const double barWidth = std::max(numerator.Width(), denominator.Width()) + 6;
    painter.setPen(QPen(kInk, 1.1));
    painter.drawLine(QPointF(barLeft, axis), QPointF(barLeft + barWidth, axis));
    // The numerator's lowest point sits 3 above the bar and the denominator's top 3 below it.
    numerator.Draw(painter, {barLeft + (barWidth - numerator.Width()) / 2, axis - 3 - numerator.Descent()});
    denominator.Draw(painter, {barLeft + (barWidth - denominator.Width()) / 2, axis + 3 + denominator.Ascent()});
}

void DrawHeading(QPainter& painter, QPointF baseline, const QString& text) {
    painter.setPen(kTitleInk);
    painter.setFont(FontOfSize(12, true));
    painter.drawText(baseline, text);
    // The pen goes back to kInk, but the bold heading font stays set. The formulas after it set
    // their own fonts.
    painter.setPen(kInk);
}

// A white image of the given logical size with ratio device pixels to each
// logical pixel: painters on it draw in logical pixels, so the same drawing
// code gives the sharp picture at every ratio.
QImage BlankImage(int width, int height, int ratio) {
    // Title at ratio 2: 980 × 152 device pixels for a 490 × 76 logical picture.
    QImage image(width * ratio, height * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

QImage DrawTitle(int ratio) {
    QImage image = BlankImage(490, 76, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QFont nameFont = FontOfSize(44, true);
    painter.setFont(nameFont);
    painter.setPen(kTitleInk);
    painter.drawText(QPointF(16, 54), QStringLiteral("Vornel"));

    // The divider stands 18 past the end of the drawn name, so it follows the font's real width.
    const double ruleX = 16 + QFontMetricsF(nameFont).horizontalAdvance(QStringLiteral("Vornel")) + 18;
    painter.setPen(QPen(QColor(0xb0, 0xb8, 0xc8), 2));
    painter.drawLine(QPointF(ruleX, 14), QPointF(ruleX, 62));

    painter.setPen(kInk);
    painter.setFont(FontOfSize(19, true));
    painter.drawText(QPointF(ruleX + 16, 34), QStringLiteral("Student's t-test"));
    painter.setFont(FontOfSize(17));
    painter.drawText(QPointF(ruleX + 16, 58), QStringLiteral("from summary statistics"));
    return image;
}

QImage DrawFormulas(int ratio) {
    QImage image = BlankImage(282, 216, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(kInk);
    constexpr double size = 12;
    constexpr double left = 8;

    DrawHeading(painter, {left, 14}, QStringLiteral("Independent means"));
    DrawFraction(painter, {left, 40}, FormulaText(QStringLiteral("s_p^2 ="), size),
                 FormulaText(QStringLiteral("(N_1 − 1) SD_1^2 + (N_2 − 1) SD_2^2"), size),
                 FormulaText(QStringLiteral("N_1 + N_2 − 2"), size));
    DrawFraction(painter, {left, 80}, FormulaText(QStringLiteral("t ="), size),
                 FormulaText(QStringLiteral("M_1 − M_2"), size),
                 Root(FormulaText(QStringLiteral("s_p^2 (1/N_1 + 1/N_2)"), size)));
    FormulaText(QStringLiteral("df = N_1 + N_2 − 2"), size).Draw(painter, {left, 114});

    DrawHeading(painter, {left, 136}, QStringLiteral("Related means"));
    DrawFraction(painter, {left, 164}, FormulaText(QStringLiteral("t ="), size),
                 FormulaText(QStringLiteral("M_1 − M_2"), size),
                 Root(FormulaText(QStringLiteral("(SD_1^2 + SD_2^2 − 2r SD_1 SD_2) / N"), size)));
    FormulaText(QStringLiteral("df = N − 1    (N pairs)"), size).Draw(painter, {left, 200});
    return image;
}

struct PictureDrawing {
    const char* baseName;
    QImage (*draw)(int ratio);
};

// Each base name gives a pair of files through FileName.
constexpr PictureDrawing kPictures[] = {{"tlarge", DrawTitle}, {"tformula", DrawFormulas}};

// Qt's naming of a picture drawn for a device pixel ratio: "name@2x.png".
QString FileName(const char* baseName, int ratio) {
    const QString name = QString::fromLatin1(baseName);
    return ratio == 1 ? name + QStringLiteral(".png") : QStringLiteral("%1@%2x.png").arg(name).arg(ratio);
}

bool Save(const QImage& image, const QString& folder, const QString& fileName) {
    const QString path = folder + u'/' + fileName;
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is set only when none is chosen, and before QGuiApplication is built,
    // so no display is needed.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    // The application is built before the argument check, so the font database below is available.
    // Usage errors exit 2; other failures exit 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures <output folder>\n");
        return 2;
    }
    // The family is checked by exact name, because a substituted font would change every measured
    // width.
    if (!QFontDatabase::families().contains(kFamily)) {
        std::fprintf(stderr, "draw_pictures: the font \"%s\" is not installed (fonts-dejavu-core)\n",
                     qPrintable(kFamily));
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The first failed save ends the run, and files already written stay in place.
    for (const PictureDrawing& picture : kPictures)
        for (const int ratio : {1, 2})
            if (!Save(picture.draw(ratio), folder, FileName(picture.baseName, ratio))) return 1;
    return 0;
}
