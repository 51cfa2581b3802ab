// Build-time tool: renders the program's icon for the hicolor icon theme, from the same
// drawing as the window icon, as PNG images of the standard sizes and as SVG.
//
//   render_icons OUTPUT_DIR ICON_NAME SIZE...
//
// writes OUTPUT_DIR/SIZExSIZE/apps/ICON_NAME.png for every size and
// OUTPUT_DIR/scalable/apps/ICON_NAME.svg.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

#include "artwork.h"

namespace {

constexpr int kDesignSize = 32;  // the icon's drawing is laid out in 32 x 32 units

bool write_png(const QString& folder, const QString& name, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / kDesignSize, double(size) / kDesignSize);
    paint_program_icon(painter);
    painter.end();
    const QString dir = QString("%1/%2x%2/apps").arg(folder).arg(size);
    return QDir().mkpath(dir) && image.save(dir + '/' + name + ".png", "PNG");
}

bool write_svg(const QString& folder, const QString& name) {
    const QString dir = folder + "/scalable/apps";
    if (!QDir().mkpath(dir)) return false;
    QSvgGenerator svg;
    svg.setFileName(dir + '/' + name + ".svg");
    svg.setTitle("Quendel");
    svg.setDescription("A dart board");
    svg.setSize(QSize(kDesignSize, kDesignSize));
    svg.setViewBox(QRect(0, 0, kDesignSize, kDesignSize));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    paint_program_icon(painter);
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    // A build machine need not have a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 4) {
        std::fputs("usage: render_icons OUTPUT_DIR ICON_NAME SIZE...\n", stderr);
        return 2;
    }
    const QString folder = arguments[1];
    const QString name = arguments[2];
    for (const QString& size : arguments.mid(3)) {
        if (!write_png(folder, name, size.toInt())) {
            std::fprintf(stderr, "render_icons: cannot write the %s px image\n", qPrintable(size));
            return 1;
        }
    }
    if (!write_svg(folder, name)) {
        std::fputs("render_icons: cannot write the SVG image\n", stderr);
        return 1;
    }
    return 0;
}
