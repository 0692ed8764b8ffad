// One load or one save through the document file code, for the tests that
// run it as another user: prints what happened and the text read.
//   docfile_helper load NAME
//   docfile_helper save NAME TEXT
//   docfile_helper savefrom NAME FILE   (the text is FILE's bytes)
#include "files/DocFile.h"
#include "files/Errors.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {
struct TStringSink : Orvane::TTextSink {
    std::string Text;
    void Reserve(size_t Bytes) override { Text.reserve(Bytes); }
    void Append(const char* Data, size_t Count) override { Text.append(Data, Count); }
};
} // namespace

int main(int Argc, char** Argv)
{
    if (Argc < 3 || (std::strcmp(Argv[1], "load") != 0 && Argc < 4)) {
        std::fprintf(stderr, "usage: %s load NAME | save NAME TEXT | savefrom NAME FILE\n", Argv[0]);
        return 2;
    }
    try {
        if (std::strcmp(Argv[1], "load") == 0) {
            TStringSink Sink;
            Orvane::ReadDocumentFile(Argv[2], 1 << 30, Sink);
            std::printf("loaded %s", Sink.Text.c_str());
            for (const std::string& Copy : Orvane::KeptCopiesOf(Argv[2]))
                std::printf("\ncopy kept as %s", Copy.c_str());
        } else if (std::strcmp(Argv[1], "savefrom") == 0) {
            std::ifstream F(Argv[3], std::ios::binary);
            std::ostringstream Text;
            Text << F.rdbuf();
            const std::string T = Text.str();
            Orvane::WriteDocumentFile(Argv[2], T.data(), T.size());
            std::printf("saved");
        } else {
            Orvane::WriteDocumentFile(Argv[2], Argv[3], std::strlen(Argv[3]));
            std::printf("saved");
        }
    } catch (const Orvane::Exception& E) {
        std::printf("%s: %s", E.KindName(), E.Message().c_str());
        return 1;
    }
    return 0;
}
