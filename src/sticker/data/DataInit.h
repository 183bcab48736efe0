// The catalogue: which packages, stickers and pages exist. It is read once from the property lists under
// "infoplist/", which are baked from assets/tables/stickers.tsv. A lookup that finds nothing gives null.
#pragma once

#include "engine/core/Service.h"
#include "sticker/data/Records.h"

namespace Sticker {

class DataInit {
public:
    static const DataInit* getDataInstance() { return &engine::service<DataInit>(); }
    /// A file that does not load, or a record without its picture or its lists, is logged and left out.
    DataInit();

    const Cardpackage* getCurrentCardPackageByRare(int rare) const { return findIn(packages_, rare); }
    const Stickers* getCurrentStickersById(int id) const { return findIn(stickers_, id); }
    const std::map<int, Stickers>& getAllStickers() const { return stickers_; }
    const PhotoPaper* getCurrentPhotoPageById(int id) const { return findIn(pagesById_, id); }
    const PhotoPaper* getPhotoPageByPage(int page) const { return findIn(pagesByNumber_, page); }
    /// By page id.
    const std::map<int, PhotoPaper>& getAllPhotoPages() const { return pagesById_; }

private:
    void CardpackageInit();
    void PhotoPaperInit();
    void StickersInit();

    std::map<int, Cardpackage> packages_;
    std::map<int, Stickers> stickers_;
    std::map<int, PhotoPaper> pagesById_;
    std::map<int, PhotoPaper> pagesByNumber_;
};

} // namespace Sticker
