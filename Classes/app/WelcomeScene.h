#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/widgets/Labels.h"
#include "engine/widgets/Widgets.h"

/// The first scene. It checks the game's version, offers the update that the server demands, starts the login, and
/// at the end of the login chain hands over to the home base or to a new player's first battle.
class WelcomeScene : public engine::Scene {
public:
    static WelcomeScene* scene() { return engine::make<WelcomeScene>(); }
    bool init();

    /// Takes the version check's answer.
    void updateUI(bool isUpdate, bool isForced, int updateType, const std::string& downloadUrl,
                  const std::string& versionUrl, const std::string& md5);
    void showUpdateProgress(int percent);
    /// Shows the button that starts, or tries again, the update.
    void showUpdateButton();
    /// Puts the update's widgets away and starts the login.
    void displayLandButton();
    void newLoginButton();
    /// The end of the login chain.
    void onNextScene();

private:
    void checkStart();
    void startUpdate();
    void setUpdateButtonOffered(bool offered);

    engine::Strong<engine::LoadingBar> m_progressBar;
    engine::Strong<engine::Widget> m_updateImage;
    engine::Strong<engine::Widget> m_offlineNote;
    engine::Strong<engine::MenuItem> m_updateItem;
    std::string m_downloadUrl;
    std::string m_versionUrl;
    std::string m_md5;
    int m_updateType = 0;
};
