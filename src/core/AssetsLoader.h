#pragma once
// The loading screen's loader of the user's own images: the matcaps in the storage folder's
// "Matcaps" and the brush alphas in its "Alphas" (".png", ".jpg" and ".jpeg" in any case),
// oldest first by creation time (the modification time where the file system keeps no
// creation time), so an image added later never moves the earlier ones' indexes. One image is
// decoded per frame, with a progress text, through the user-image check (UserImage: large
// images are scaled down, huge ones refused). Missing folders are created; a file that cannot
// be read or decoded is skipped with a log line. `done` is raised when it has finished or
// given up.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class Texture;
class UiText;

class AssetsLoader final : public Cloneable<AssetsLoader> {
public:
    /// A loaded image; its name is the full path of its file.
    struct NamedTexture {
        std::string name;
        std::shared_ptr<Texture> texture;
    };

    static inline bool done = false;
    /// Kept for the whole run: the matcap picker and the brush library append them to their
    /// built-in ones.
    static inline std::vector<NamedTexture> matcapsLoaded;
    static inline std::vector<NamedTexture> alphasLoaded;
    /// Full paths of the images refused for their size, for their owners to tell the user
    /// once the main screen is up (toasts are not shown on the loading screen).
    static inline std::vector<std::string> matcapsTooLarge;
    static inline std::vector<std::string> alphasTooLarge;

    Handle<UiText> progressText;
    NodeHandle progBar;

    /// The label reads "Loading: " followed by the text, or nothing for an empty text.
    void setProgress(std::string_view text);

    /// The image files directly in `folder`, oldest first; files of equal age keep the
    /// listing's (name) order.
    static std::vector<std::filesystem::path> imageFiles(const std::filesystem::path& folder);

    /// Every static back to its start value (tests).
    static void resetState();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    Task load();
    /// Loads one folder's images into `into` and the paths of those refused for their size
    /// into `tooLarge`; `label` names them in the progress text.
    Task loadFolder(std::vector<std::filesystem::path> files, std::string label, std::vector<NamedTexture>& into,
                    std::vector<std::string>& tooLarge);
    void showBar(bool on);
};

}  // namespace morvane
