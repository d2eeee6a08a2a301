/*
 * Puts the id from UserDataSyncTask on its label each time the label is enabled, sets the account
 * view to its signed-out look, and can make a no-internet notice on the canvas.
 */
#include "services/user_labels.h"

#include "engine/ui/text.h"
#include "services/user_data_sync_task.h"

namespace dunelark {

void UserIDLabel::OnEnable() {
    Get<engine::Text>()->SetTerm("settings.user-id", {UserDataSyncTask::GetUserID()});
}

void UserInfoUIController::RefreshUI() {
    nodeNotLogin->SetActive(true);
    animation->SetActive(true);
    nodeLogined->SetActive(false);
    imageAvatar->SetActive(false);
}

void UserInfoUIController::OnInitUINoInternet() {
    if (noInternetTemplate && canvas) engine::Instantiate(noInternetTemplate, *canvas, "no-internet").SetActive(true);
}

}  // namespace dunelark
