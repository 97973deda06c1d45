#pragma once

namespace platform {
class Scene;
}

namespace content {

// The scene "Title": the backdrop, the title screen and its windows, music and click sounds, and
// TitleManager with every reference set.
void BuildTitleScene(platform::Scene& scene);

}  // namespace content
