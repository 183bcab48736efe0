// Finds the pictures in the sources and makes their jobs.
#pragma once

#include "bake/Canvas.h"
#include "bake/Expander.h"

namespace bake {

/// The folder of the package that holds the pictures.
inline const std::string kPictureFolder = "sd/";

struct Picture {
    std::string name;   ///< As the code loads it.
    std::string origin; ///< Source file and id.
    std::string sheet;  ///< The property list of the sprite sheet that it is a frame of, if any.
    bool blank;         ///< Meant to be wholly transparent.
    Drawing drawing;

    /// Throws Error if it comes out blank against its will.
    Canvas render() const;
};

/// Every member of every family, under each of its names, in the order of the sources.
std::vector<Picture> findPictures(const Library& library);
Jobs pictureJobs(std::vector<Picture> pictures);

} // namespace bake
