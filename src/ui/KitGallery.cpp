/*
 * Registers the handlers that turn widget events into text for the page's read-out, then loads the
 * panel and returns the result. Each handler holds its own copy of the show callback and does not
 * capture the local page object.
 */
#include "ui/KitGallery.h"

#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/canvas/MethodRegistry.h"
#include "ui/GalleryPage.h"
#include "ui/KitGallery2.h"
#include "ui/NumberPattern.h"

#include <string>

namespace morvane {

PanelLoadResult KitGallery::open(const std::filesystem::path& panelsFolder, const ComponentRegistry& components,
                                 MethodRegistry& methods, Node* parent) {
    GalleryPage page("KitGallery", methods, lastEventPath);
    const GalleryPage::Show show = page.show();
    methods.add<bool>("KitGallery.switchChanged", [show](bool on) { show(on ? "switch on" : "switch off"); });
    methods.add<float>("KitGallery.sliderChanged", [show](float v) { show("slider " + NumberPattern::format(v, "0.##")); });
    methods.add<float>("KitGallery.sliderReleased",
                       [show](float v) { show("released at " + NumberPattern::format(v, "0.##")); });
    methods.add<int>("KitGallery.choiceChanged", [show](int i) { show("chose " + NumberFormat::toString(i)); });
    methods.add<int>("KitGallery.held", [show](int i) { show("holding " + NumberFormat::toString(i)); });
    // Runs on a later event, after open has returned, so the folder is captured by copy. No parent
    // is passed, so the second page becomes a scene root even when this one has a parent, and a
    // failed load can only be logged.
    methods.add("KitGallery.openKit2", [panelsFolder, &components, &methods] {
        const PanelLoadResult second = KitGallery2::open(panelsFolder, components, methods);
        if (!second.ok()) Log::error(second.message());
    });
    return page.load(panelsFolder, "gallery_kit.json", components, methods, parent);
}

}  // namespace morvane
