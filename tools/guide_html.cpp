// Makes the user guide that "Справка → Руководство" opens: the README (Markdown) as one HTML
// page, its pictures referred to beside it. Run by the build: guide-html README.md guide.html.
#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: guide-html <README.md> <guide.html>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    // The pictures lie in docs/images in the sources and in images/ beside the guide.
    const QString markdown =
        QString::fromUtf8(in.readAll()).replace(QStringLiteral("](docs/images/"), QStringLiteral("](images/"));
    QTextDocument document;
    document.setMarkdown(markdown);
    document.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Chord transducer layout"));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(document.toHtml().toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
