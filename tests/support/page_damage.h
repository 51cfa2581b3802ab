#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <random>

// Writes noise over one page in the middle of an SQLite file, as a disk that failed under a
// write would: the header and the tables' layout (the first page) stay readable, so only a read
// of the whole file finds it. Returns the noise written, empty if the file is too small.
inline QByteArray damage_a_middle_page(const QString& path) {
    constexpr qint64 kPage = 4096;  // SQLite's page size
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return {};
    const qint64 at = file.size() / 2 / kPage * kPage;
    if (at < 2 * kPage) return {};
    std::mt19937 rng(11);
    QByteArray noise(kPage, '\0');
    for (char& c : noise) c = char(rng() & 0xff);
    if (!file.seek(at) || file.write(noise) != kPage) return {};
    return noise;
}
