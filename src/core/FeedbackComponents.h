#pragma once
// The components of the toast, the dialog, the waiting screen and the translated labels as
// panel descriptions name them, with their fields:
//   WaitingScreen          "text": the label's node path
//   WaitingScreen_progress
//   WaitingScreenSpinner   "speed": degrees per second
//   popMessageInstance     "image_icon", "cg": node paths; "maxTextWidth": layout units
//   MessageView            "yes_ok", "cancel_No", "cancelBtn", "ScrollView", "image_icon",
//                          "title", "message", "messagelong": node paths
//   TranslateThis          "textkey": a key without "@"
//   DefaultThemeColor      "role": a colour of DefaultThemeColors by name
// and the methods they offer panels: "Message.close".

namespace morvane {

class ComponentRegistry;
class MethodRegistry;

void registerFeedbackComponents(ComponentRegistry& registry);
void registerFeedbackMethods(MethodRegistry& methods);

}  // namespace morvane
