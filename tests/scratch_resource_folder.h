// A scratch folder that the resource manager searches instead of the
// program's own for as long as the folder lives.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include "resource_manager.h"

class ScratchResourceFolder {
public:
    ScratchResourceFolder() { SetResourceFolder(m_folder.path().toStdString()); }
    ~ScratchResourceFolder() { SetResourceFolder({}); }
    ScratchResourceFolder(const ScratchResourceFolder&) = delete;
    ScratchResourceFolder& operator=(const ScratchResourceFolder&) = delete;

    bool IsValid() const { return m_folder.isValid(); }
    QString FilePath(const QString& fileName) const { return m_folder.filePath(fileName); }

    // A white picture of that pixel size, as PNG.
    void WritePicture(const QString& fileName, QSize size) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(FilePath(fileName), "PNG"));
    }

private:
    QTemporaryDir m_folder;
};
