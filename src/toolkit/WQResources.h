// A table of numbered picture series, which turn an item's number into a file name.
#pragma once

#include <string>
#include <vector>

class WQItems {
public:
    /// The format is printf's: a `%s` for the variant, if the series has any, and then one or two numbers.
    WQItems(int indexFirst, int count, std::string format, std::string variantTrue = {},
            std::string variantFalse = {}, int middleFirst = -1, int middleLast = -1);

    int getIndexFirst() const { return indexFirst_; }
    int getIndexLast() const { return indexFirst_ + count_ - 1; }
    int getMiddleIndexFirst() const { return middleFirst_; }
    int getMiddleIndexLast() const { return middleLast_; }
    bool isMiddleIndexable() const { return middleFirst_ >= 0 && middleFirst_ < middleLast_; }

    std::string getFileName(int index, bool variant) const { return getFileName(index, 0, variant); }
    std::string getFileName(int index, int sub, bool variant) const;

private:
    int indexFirst_, count_;
    std::string format_;
    std::string variantTrue_, variantFalse_; ///< Such as the left and the right of a pair.
    int middleFirst_, middleLast_;
};

struct WQResources {
    static WQResources* shareResouces();
    /// The next `shareResouces` makes the table anew.
    static void clearResources();
    WQResources();

    /// The same seven kinds in both: as they are shown on a bar, and in use.
    std::vector<WQItems> barIcons, itemsInUse;
};
