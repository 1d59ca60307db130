// Scenes: the build list, scene loading and templates by name.
//
// A scene is built by a builder function registered in the build list (0 = menu,
// 1 = "Gameplay_2"). Loading replaces the active scene at the end of the frame: the old
// scene's objects get OnDisable / OnDestroy, the builder runs with lifecycle calls held back,
// and then every active object of the new scene wakes (Awake, OnEnable); Start follows in the
// next frame. Objects marked DontDestroyOnLoad live in a scene of their own and survive.
// A background load builds the new scene at once but keeps it unseen while its progress runs
// from 0 to 0.9; it stays at 0.9 while activation is held, then activates and reads 1, done.
// Templates ("resources") are builder functions by name that Instantiate runs under a parent.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Objects without a parent, in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class World;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

// A scene builder: creates the scene's objects (they go into the scene being built).
using SceneBuilder = std::function<void()>;
struct SceneDef {
    std::string name;
    SceneBuilder build;
};

// The progress of a background scene load.
struct AsyncOperation {
    float progress = 0.0f;             // 0 to 0.9 while loading, 1 when done
    bool isDone = false;               // true once the new scene is active
    bool allowSceneActivation = true;  // false holds the loaded scene at progress 0.9
};

// A template: fills `root` (already created, named after the template) with its content.
using TemplateBuilder = std::function<void(GameObject& root)>;

class SceneManager {
public:
    // Replaces the build list (index order = build index).
    static void SetBuildList(std::vector<SceneDef> scenes);
    static int sceneCountInBuildSettings();
    // Build index of a scene name, or -1.
    static int BuildIndexOf(std::string_view name);
    // Asks for a scene to replace the active one at the end of this frame.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    // Starts a background load; nullptr (and a log line) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene& GetActiveScene();
};

class Resources {
public:
    // Registers (or replaces) a template by name.
    static void Register(std::string name, TemplateBuilder build);
    static bool Has(std::string_view name);
};

// Builds the named template under `parent` with the template's own local pose.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
// Builds the named template at a world position and rotation, under `parent`.
GameObject* Instantiate(std::string_view templateName, const glm::vec3& position,
                        const glm::quat& rotation, Transform* parent = nullptr);

}  // namespace engine
