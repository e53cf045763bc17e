// The stb_image decoder, compiled once for the benchmarks that measure against it.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#include <stb/stb_image.h>
