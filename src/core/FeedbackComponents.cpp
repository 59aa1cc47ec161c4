/*
 * Binds the component and field names used in panel descriptions to C++ types, setters and handle
 * members. Each add() returns a registration that the field calls then extend, so a component's
 * fields are attached right after it. The methods that panels can call go into a separate
 * registry.
 */
#include "core/FeedbackComponents.h"

#include "core/DefaultThemeColor.h"
#include "core/Message.h"
#include "core/MessageView.h"
#include "core/PanelFields.h"
#include "core/TranslateThis.h"
#include "core/WaitingScreen.h"
#include "core/WaitingScreenSpinner.h"
#include "core/WaitingScreen_progress.h"
#include "core/popMessageInstance.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/UiText.h"

namespace morvane {

// The strings are the contract with the panel files: renaming one here without changing the panels
// breaks their binding, while a C++ member can be renamed freely as long as its string stays.
void registerFeedbackComponents(ComponentRegistry& registry) {
    auto waiting = registry.add<WaitingScreen>("WaitingScreen");
    // Bound as a pointer to the handle member itself, whereas plain values such as "speed" go
    // through a setter.
    handleField(waiting, "text", &WaitingScreen::text);
    registry.add<WaitingScreen_progress>("WaitingScreen_progress");
    registry.add<WaitingScreenSpinner>("WaitingScreenSpinner").field("speed", &WaitingScreenSpinner::setSpeed);

    auto toast = registry.add<popMessageInstance>("popMessageInstance").field("maxTextWidth", &popMessageInstance::setMaxTextWidth);
    handleField(toast, "image_icon", &popMessageInstance::image_icon);
    handleField(toast, "cg", &popMessageInstance::cg);

    auto dialog = registry.add<MessageView>("MessageView");
    handleField(dialog, "yes_ok", &MessageView::yes_ok);
    handleField(dialog, "cancel_No", &MessageView::cancel_No);
    handleField(dialog, "cancelBtn", &MessageView::cancelBtn);
    handleField(dialog, "ScrollView", &MessageView::ScrollView);
    handleField(dialog, "image_icon", &MessageView::image_icon);
    handleField(dialog, "title", &MessageView::title);
    handleField(dialog, "message", &MessageView::message);
    handleField(dialog, "messagelong", &MessageView::messagelong);

    registry.add<TranslateThis>("TranslateThis").field("textkey", &TranslateThis::setTextkey);

    using Role = DefaultThemeColor::Role;
    // Pairs each role with its text name. A role added to the enum also needs a pair here before a
    // panel can name it, and a case in DefaultThemeColor::colorOf() to get its own colour.
    registry.add<DefaultThemeColor>("DefaultThemeColor")
        .enumField("role", &DefaultThemeColor::setRole,
                   {{"Primary", Role::Primary},
                    {"Primary_light", Role::Primary_light},
                    {"Primary_dark", Role::Primary_dark},
                    {"Secondary_light", Role::Secondary_light},
                    {"PrimaryTextColor", Role::PrimaryTextColor},
                    {"SecondaryTextColor", Role::SecondaryTextColor},
                    {"Scrim", Role::Scrim},
                    {"Info", Role::Info},
                    {"Success", Role::Success},
                    {"Confirm", Role::Confirm},
                    {"Warning", Role::Warning},
                    {"Error", Role::Error}});
}

// Wrapped in a lambda that takes no arguments and drops any result, so the registry does not
// depend on the signature of Message::close().
void registerFeedbackMethods(MethodRegistry& methods) { methods.add("Message.close", [] { Message::close(); }); }

}  // namespace morvane
