#include "runtime/core/Error.h"
#include "runtime/movie/Picture.h"
#include "tools/packer/Files.h"
#include "tools/packer/Offscreen.h"
#include "tools/packer/Packer.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

QByteArray render(const QString& input, const QString& output, const QCommandLineParser& options) {
    const QImage image = packer::renderDrawing(packer::readFile(input), options.value("drawing"),
                                               rt::toNumber(options.value("scale")), QFileInfo(input).path());
    const bool isJpeg = output.endsWith(".jpg") || output.endsWith(".jpeg");
    return rt::movie::encodePicture(image, isJpeg ? "jpeg" : "png");
}

QByteArray make(const QString& mode, const QString& input, const QString& output,
                const QCommandLineParser& options) {
    if (mode == "pack")
        return packer::packMovie(packer::readFile(input), QFileInfo(input).path());
    if (mode == "render")
        return render(input, output, options);
    if (mode == "zip")
        return packer::zipXmlFiles(input);
    if (mode == "copy")
        return packer::readFile(input);
    throw rt::Error(rt::format("there is no mode \"{}\"", mode));
}

void describe(QCommandLineParser& options) {
    options.setApplicationDescription("Makes movies, pictures and archives from readable sources.");
    options.addHelpOption();
    options.addPositionalArgument("mode", "pack, render, zip or copy.");
    options.addPositionalArgument("input", "The source; for zip, a folder; for copy, any file.");
    options.addPositionalArgument("output", "The file to write.");
    options.addOptions({{"drawing", "What to render, by its id or class.", "name"},
                        {"scale", "How much larger to render it.", "factor", "1"},
                        {"scramble", "Scramble the movie."},
                        {"wrap", "Put a digest header before the result."}});
}

} // namespace

int main(int argc, char** argv) {
    packer::useOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    describe(options);
    options.process(application);
    const QStringList arguments = options.positionalArguments();
    if (arguments.size() != 3)
        options.showHelp(EXIT_FAILURE);

    const QString& input = arguments[1];
    const QString& output = arguments[2];
    try {
        QByteArray bytes = make(arguments[0], input, output, options);
        if (options.isSet("scramble"))
            bytes = packer::scramble(bytes);
        packer::writeFile(output, options.isSet("wrap") ? packer::wrap(bytes) : bytes);
    } catch (const rt::Error& error) {
        QTextStream(stderr) << input << ": " << error.message() << Qt::endl;
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
