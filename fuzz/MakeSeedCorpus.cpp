// Writes the seed corpus of the BMP fuzzer into the folder given: one small file for each header kind, bit
// count and compression that reading knows.
#include "support/BmpFixture.h"
#include "support/FileBytes.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    for (const BmpSample& sample : BmpSamples()) {
        if (!WriteBytes(std::string(argv[1]) + "/" + sample.Name + ".bmp", BuildBmp(sample.Fixture))) {
            std::perror(sample.Name.c_str());
            return 1;
        }
    }
    return 0;
}
