// One load or one save through the document file code, for the tests that
// run it as another user: prints what happened and the text read.
//   docfile_helper load NAME
//   docfile_helper save NAME TEXT
#include "platform/DocFile.h"
#include "platform/Errors.h"

#include <cstdio>
#include <cstring>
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
    if (Argc < 3 || (std::strcmp(Argv[1], "save") == 0 && Argc < 4)) {
        std::fprintf(stderr, "usage: %s load NAME | save NAME TEXT\n", Argv[0]);
        return 2;
    }
    try {
        if (std::strcmp(Argv[1], "load") == 0) {
            TStringSink Sink;
            Orvane::ReadDocumentFile(Argv[2], 1 << 30, Sink);
            std::printf("loaded %s", Sink.Text.c_str());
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
