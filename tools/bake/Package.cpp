/*
 * Joins the jobs for sounds, pictures, data files and borrowed files into the package's list, and
 * makes a separate list of the samples. Both lists come from the same search for pictures and
 * divide it by how the name begins, so a sample is never in the package.
 */
#include "bake/Package.h"

#include "bake/Borrowed.h"
#include "bake/DataFiles.h"
#include "bake/Pictures.h"
#include "bake/Sounds.h"

namespace bake {
namespace {

const std::string kSampleFolder = "samples/";

bool isSample(const Picture& picture) {
    return picture.name.starts_with(kSampleFolder);
}

} // namespace

Jobs packageJobs(const Path& assets) {
    const Library library(assets);
    Jobs jobs;
    const auto add = [&](Jobs more) { std::move(more.begin(), more.end(), std::back_inserter(jobs)); };
    add(soundJobs(assets, library)); // First, as the tune is the longest job.
    auto pictures = findPictures(library);
    std::erase_if(pictures, [](const Picture& picture) {
        return picture.name.starts_with("preview/") || isSample(picture);
    });
    add(pictureJobs(std::move(pictures)));
    add(dataFileJobs(assets, library));
    add(borrowedJobs());
    return jobs;
}

Jobs sampleJobs(const Path& assets) {
    auto pictures = findPictures(Library(assets));
    std::erase_if(pictures, [](const Picture& picture) { return !isSample(picture); });
    Jobs jobs = pictureJobs(std::move(pictures));
    // "sd/samples/knob.png" loses its first 3 + 8 characters and becomes "knob.png". The cut goes
    // by length alone, so a sample's sheet must have a name in "samples/" as well.
    for (Job& job : jobs)
        job.output.erase(0, kPictureFolder.size() + kSampleFolder.size());
    return jobs;
}

} // namespace bake
