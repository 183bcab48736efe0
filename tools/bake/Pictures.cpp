/*
 * Walks the tree of each source for elements with a "data-file", expands them into drawings and
 * turns those into jobs. The sources are searched in parallel, each into a list of its own, and
 * the lists are joined in the order of the sources, so the result does not depend on the threads.
 * Frames of one sheet are then handed on together, while a loose picture gets its own job.
 */
#include "bake/Pictures.h"

#include "bake/Parallel.h"
#include "bake/SpriteSheet.h"
#include "bake/Text.h"

#include <fmt/core.h>

namespace bake {
namespace {

bool isPicture(pugi::xml_node node) {
    return !node.attribute("data-file").empty();
}

void addPictures(const Library& library, Element element, const Scope& row, std::vector<Picture>& pictures) {
    const auto filled = [&](const char* name) { return row.fill(element.node.attribute(name).value()); };
    // data-file="a b" with data-pressed="c" gives a and b the same drawing, and c a second one
    // that is expanded with `pressed` set to 1.
    for (const bool pressed : {false, true}) {
        const std::string names = filled(pressed ? "data-pressed" : "data-file");
        if (names.empty())
            continue;
        Scope scope(&row);
        if (pressed)
            scope.set("pressed", "1");
        const Drawing drawing = expand(library, element, scope);
        for (const std::string_view name : words(names))
            pictures.push_back({std::string(name), element.label(), filled("data-sheet"),
                                filled("data-blank") == "yes", drawing});
    }
}

/// Pictures may stand in groups, which can repeat them and give them values.
void collect(const Library& library, Element element, const Scope& outer, std::vector<Picture>& pictures,
             std::string& place) {
    // Branches without a picture are left out before they are repeated, so their values need not
    // make sense here.
    if (!isPicture(element.node) && !element.node.find_node(isPicture))
        return;
    // Set before anything is expanded, so that after an exception it still names the element that
    // was being worked on.
    place = element.label();
    library.instances(element, outer, nullptr, [&](const Scope& row) {
        // What lies inside a picture belongs to its drawing and is not searched for more pictures.
        if (isPicture(element.node))
            return addPictures(library, element, row, pictures);
        for (const pugi::xml_node child : element.node.children())
            collect(library, element.at(child), row, pictures, place);
    });
}

// `blank` is part of the recipe because it decides whether render() accepts an empty canvas. The
// texts are built before the picture moves into the function.
Job singleJob(Picture picture) {
    Job job{kPictureFolder + picture.name, picture.origin,
            fmt::format("{} {} {}", Canvas::fingerprint(), picture.blank, picture.drawing.svg)};
    job.write = [picture = std::move(picture)](const Path& file) { picture.render().save(file); };
    return job;
}

} // namespace

Canvas Picture::render() const {
    Canvas canvas(drawing.width, drawing.height);
    canvas.draw(drawing.svg);
    if (!blank && canvas.isBlank())
        throw Error(fmt::format("nothing is drawn in {}; if that is meant, say data-blank=\"yes\"", name));
    return canvas;
}

std::vector<Picture> findPictures(const Library& library) {
    std::vector<Element> roots;
    for (const auto& [name, source] : library.sources())
        roots.push_back({&source, source.document.document_element()});

    std::vector<std::vector<Picture>> found(roots.size());
    inParallel(roots.size(), [&](size_t i) {
        std::string place;
        try {
            collect(library, roots[i], library.globals(), found[i], place);
        } catch (const Error& error) {
            throw Error(place + ": " + error.what());
        }
    });

    std::vector<Picture> pictures;
    for (auto& some : found)
        std::move(some.begin(), some.end(), std::back_inserter(pictures));
    return pictures;
}

Jobs pictureJobs(std::vector<Picture> pictures) {
    Jobs jobs;
    // Being a map, it puts the sheets in order of name, after all loose pictures; within a sheet
    // the frames keep the order in which they were found.
    std::map<std::string, std::vector<Picture>> sheets;
    for (Picture& picture : pictures) {
        if (picture.sheet.empty())
            jobs.push_back(singleJob(std::move(picture)));
        else
            sheets[picture.sheet].push_back(std::move(picture));
    }
    for (auto& [name, frames] : sheets)
        for (Job& job : spriteSheetJobs(name, std::move(frames)))
            jobs.push_back(std::move(job));
    return jobs;
}

} // namespace bake
