/*
 * Writes the window's five captions in the stored language at each opening and, on a button press,
 * hands the store page's address to the device to open.
 */
#include "hub/MainReviewWindow.hpp"

#include "platform/core/SceneReferences.hpp"
#include "platform/services/Device.hpp"

namespace hub {

void MainReviewWindow::Awake() {
  platform::RequireSceneReferences(
      *this, "MainReviewWindow",
      {VALDRUNE_SCENE_REF(m_TitleText), VALDRUNE_SCENE_REF(m_MesText), VALDRUNE_SCENE_REF(m_GoodText),
       VALDRUNE_SCENE_REF(m_NormalText), VALDRUNE_SCENE_REF(m_BadText)});
}

void MainReviewWindow::PUB_Open() {
  const boot::Caption captions[] = {{m_TitleText, &m_Title},
                                    {m_MesText, &m_Mes},
                                    {m_GoodText, &m_Good},
                                    {m_NormalText, &m_Normal},
                                    {m_BadText, &m_Bad}};
  boot::WriteCaptions(captions, store());
}

// Nothing is saved and the window's state is not touched here, so each press opens the page again.
void MainReviewWindow::BTN_Reveiw() {
  platform::Device::Of(world()).OpenURI(kStoreUrl);
}

}  // namespace hub
