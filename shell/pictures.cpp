// Picture accessors: a cache per picture that keeps only a picture really had.
#include "pictures.h"

#include <string>

#include "resource_manager.h"

namespace {

std::shared_ptr<Picture> tlargeCache;
std::shared_ptr<Picture> tformulaCache;

std::shared_ptr<Picture> CachedPicture(std::shared_ptr<Picture>& cache, const std::string& fileName) {
    if (!cache) cache = RuntimeGetPictureFromResourceManager(fileName);
    return cache;
}

}  // namespace

std::shared_ptr<Picture> tlarge() {
    return CachedPicture(tlargeCache, "tlarge.png");
}

std::shared_ptr<Picture> tformula() {
    return CachedPicture(tformulaCache, "tformula.png");
}

void ResetPictureCaches() {
    tlargeCache.reset();
    tformulaCache.reset();
}
