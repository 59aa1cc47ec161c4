#pragma once
// The OBJ import panel: the import scale (starting at ExchangeFrame::kImportScale, so that our
// own OBJ files come back at their size) and rotation fields, and the import button, which
// asks the file chooser for an OBJ file. The file is read by an ImportJob behind the waiting
// screen and becomes one new object at the origin, current, in one undo step. A field that is
// not a number, a file that cannot be read or holds no faces gives a toast and leaves the scene
// as it was; faces that had to be skipped are counted in the closing toast. Main thread only.

#include "core/ThreadedJob.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "projects/exchange/ImportJob.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace morvane {

class InputField;
class Material;

class Importer : public Component {
public:
    static inline Importer* instance = nullptr;
    /// An import is being read or built.
    static inline bool isImporting = false;

    Importer();
    ~Importer() override;

    // Panel wiring (each optional).
    NodeHandle import_menu;
    Handle<InputField> ue_Edittext_scale;
    Handle<InputField> ue_Edittext_rotation_x;
    Handle<InputField> ue_Edittext_rotation_y;
    Handle<InputField> ue_Edittext_rotation_z;
    /// Base values the fields combine with: the scale field multiplies, the rotation fields add.
    float importScale = 1.0f;
    Vector3 importRot;
    /// The material new objects copy; unset: the object manager's.
    std::shared_ptr<Material> sculptMat;

    void show_menu();
    void close_menu();
    /// The panel's import button: checks the fields, then asks for the file.
    void import_now();
    /// Reads `path` with the panel's scale and rotation (the file chooser's answer).
    void import_obj_core(const std::filesystem::path& path);

    /// The scale and rotation the fields give; none when one of them is not a number.
    struct Settings {
        float scale;
        Vector3 rotation;
    };
    std::optional<Settings> settings() const;

    /// How the last import ended, for tests: the new object's name and the skipped faces, or
    /// the reason.
    std::string lastName;
    std::size_t lastSkipped = 0;
    std::string lastError;

protected:
    void start() override;
    void onDestroy() override;

private:
    Task importCore(std::filesystem::path path, Settings settings);

    JobPtr<ImportJob> job_;
};

}  // namespace morvane
