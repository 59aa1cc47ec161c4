#pragma once
// The busy overlay shown while a long operation runs: "<Operation name>..." over everything,
// blocking touches. isOn() is the busy flag that gestures and file work test.
//
// Two ways to raise it:
// - show()/hide(): one caller's overlay. A show while it is up only changes the text; one hide
//   takes that caller's overlay down whatever number of shows came before.
// - hold(): an operation that runs across frames (a background job) keeps the overlay and the
//   busy flag up for as long as its Hold lives, so one operation ending never lowers the flag
//   while another one that showed it still runs. Holds are released when they are destroyed,
//   also when the task that owns one is stopped.
// The overlay is up while the shown caller or any hold remains; it shows the text of the most
// recent of them. Main thread only.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {

class UiText;

class WaitingScreen final : public Cloneable<WaitingScreen> {
public:
    /// Keeps the overlay up while it lives. Move-only.
    class Hold {
    public:
        Hold(Hold&& other) noexcept : id_(other.id_) { other.id_ = 0; }
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { release(); }

        /// Changes this operation's name (a text or an "@key"), for progress texts.
        void setText(std::string_view opname);
        /// Lets the overlay go (when no other caller keeps it); harmless twice.
        void release();

    private:
        friend class WaitingScreen;
        explicit Hold(std::uint64_t id) : id_(id) {}
        std::uint64_t id_;
    };

    /// The overlay's label; set by the panel description.
    Handle<UiText> text;

    static WaitingScreen* instance() { return instance_; }

    /// Shows the overlay with an operation name (a text or an "@key"). `show` and `hideMenus`
    /// are kept for callers' symmetry and change nothing.
    static void show(std::string_view opname, bool show = true, bool hideMenus = false);
    /// Takes down what show() raised; holds keep the overlay up.
    static void hide();
    /// Raises the overlay for an operation until the returned Hold is released or destroyed.
    [[nodiscard]] static Hold hold(std::string_view opname);

    /// The busy flag: the overlay is up.
    static bool isOn();
    /// The label's text as shown ("Saving project...").
    static const std::string& label();

protected:
    void awake() override;
    void onDestroy() override;

private:
    /// Brings the overlay node and its label in line with the callers.
    static void refresh();

    static inline WaitingScreen* instance_ = nullptr;
};

}  // namespace morvane
