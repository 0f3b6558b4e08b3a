// The floor of a start: a program that links Qt Core alone and says its version, as
// `chord-transducer --version` does. scripts/bench-lean.sh compares the two.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::puts("qt-core-program 1.0.0");
    return 0;
}
