// Writes the seed corpus of the BMP fuzzer into the folder given: one small file for each header kind, bit
// count and compression that reading knows.
#include "BmpFixture.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    for (const BmpSample& sample : BmpSamples()) {
        const std::vector<std::uint8_t> bytes = BuildBmp(sample.fixture);
        std::ofstream file(std::string(argv[1]) + "/" + sample.name + ".bmp", std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::perror(sample.name.c_str());
            return 1;
        }
    }
    return 0;
}
