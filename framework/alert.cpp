// The alert sound through the toolkit, replaceable by tests.
#include "alert.h"

#include <QApplication>

namespace {

std::function<void()>& Sound() {
    static std::function<void()> sound;
    return sound;
}

}  // namespace

void Beep() {
    if (Sound()) {
        Sound()();
        return;
    }
    QApplication::beep();
}

void SetBeepSound(std::function<void()> sound) {
    Sound() = std::move(sound);
}
