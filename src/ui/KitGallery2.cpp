/*
 * Registers two handlers that write a changed value to the page's read-out, then loads the panel
 * and returns its result.
 */
#include "ui/KitGallery2.h"

#include "platform/canvas/MethodRegistry.h"
#include "ui/GalleryPage.h"
#include "ui/KitNumbers.h"

#include <string>

namespace morvane {

PanelLoadResult KitGallery2::open(const std::filesystem::path& panelsFolder, const ComponentRegistry& components,
                                  MethodRegistry& methods, Node* parent) {
    GalleryPage page("KitGallery2", methods, lastEventPath);
    const GalleryPage::Show show = page.show();
    methods.add<std::string>("KitGallery2.valueChanged", [show](const std::string& v) { show("value " + v); });
    // The text has at most seven significant digits: 2.5 shows as "number 2.5", 10000000 as
    // "number 1e+07".
    methods.add<float>("KitGallery2.numberChanged", [show](float v) { show("number " + KitNumbers::text(v)); });
    return page.load(panelsFolder, panelFile, components, methods, parent);
}

}  // namespace morvane
