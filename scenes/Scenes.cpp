namespace game {
// Scene builders are registered here.
void RegisterScenes() {}
} // namespace game
