// The player's sticker book: four files of the save folder, and their records in memory. The setters change
// only the files; `StickersService` keeps the two in step. A lookup that finds nothing gives null.
#pragma once

#include "engine/core/Service.h"
#include "sticker/data/Records.h"
#include "sticker/data/UserFile.h"

#include <array>

namespace Sticker {

inline const std::string kUserName = "admin";

/// A number as the files hold it.
inline engine::Value asText(std::int64_t number) {
    return {std::to_string(number)};
}

class UsrDataInit {
public:
    static UsrDataInit* getUsrDataInstance() { return &engine::service<UsrDataInit>(); }
    /// Stickers and pages that the catalogue lacks stay in the files, and are not loaded.
    UsrDataInit();

    /// Seconds since 1970.
    static std::int64_t getTime1();
    /// The local year, month, day, hour, minute and second.
    static std::array<int, 6> GetTime();

    Usr* getUsrInfoByUsrName(const std::string& name) { return findIn(users_, name); }
    UsrCardpackage* getUsrCardpackageInfoByRare(int rare) { return findIn(packages_, rare); }
    UsrStickers* getUsrStickersInfoById(int id) { return findIn(stickers_, id); }
    UsrPhotoPaper* getUsrPhotoPaperInfoById(int id) { return findIn(pages_, id); }
    const std::map<int, UsrCardpackage>& getAllUsrCardpackage() const { return packages_; }
    const std::map<int, UsrStickers>& getAllUsrStickers() const { return stickers_; }
    const std::map<int, UsrPhotoPaper>& getAllUsrPhotoPaper() const { return pages_; }

    /// A key that the user record lacks is not added.
    void setUsrInfo(const engine::Value& value, std::string_view key);
    void setUsrCardpackageInfo(int rare, const engine::Value& value, std::string_view key) {
        packageFile_.setField(rare, key, value);
    }
    void setUsrStickersInfo(int id, const engine::Value& value, std::string_view key) {
        stickerFile_.setField(id, key, value);
    }
    void setUsrPhotoPaperInfo(int id, const engine::Value& value, std::string_view key) {
        pageFile_.setField(id, key, value);
    }

    /// Adds a record of one copy, in memory and in the file, unless the sticker has one.
    void setCreatUsrStickersListById(int id);
    /// Forgets a sticker. The file drops it only if its count there is -1.
    void removeUsrStickersForKey(int id);

private:
    /// Opens the four files, from the packaged starting files on a first run.
    void UsrDataCopy();
    void UsrInit();
    void UsrCardpackageInit();
    void UsrStickersInit();
    void UsrPhotoPaperInit();

    UserFile userFile_{"usr"};
    UserFile packageFile_{"usrcardpackage", "rare"};
    UserFile stickerFile_{"usrstickers", "usrStickersId"};
    UserFile pageFile_{"usrphotopaper", "usrPhotoPaperId"};

    std::map<std::string, Usr> users_;
    std::map<int, UsrCardpackage> packages_;
    std::map<int, UsrStickers> stickers_;
    std::map<int, UsrPhotoPaper> pages_;
};

} // namespace Sticker
