// Desk gadgets to recolour from a palette and to turn by holding, and a chooser of small toys that remembers the last.
#pragma once

#include "shell/shell.h"

namespace dawdle::fx {

/// One material worn by several renderers, as their material 0: recolouring it recolours them all.
class SharedMaterial {
 public:
  std::vector<Ref<MeshRenderer>> users;

  void SetColor(Color color);
  Color color() const { return _color; }

 private:
  Color _color = kWhite;
};
using MaterialPtr = std::shared_ptr<SharedMaterial>;

/// Shows the gadget that `GameManagerFx::Fxcount` names, and hands its material to the palette.
class Playscene : public Component {
 public:
  std::vector<Ref<Object>> FxObjects;  ///< The gadgets, hidden in the scene.
  std::vector<MaterialPtr> MainMaterials;

 private:
  void OnStart() override;
};

/// Recolours a material with the colour of a palette's swatch.
class ColorChangeScript : public Component {
 public:
  MaterialPtr ChaningObject;  ///< May be empty.

  /// With the swatch that is selected on screen.
  void ClickColor();
  void SelectColor(Ref<Image> swatch);

  static constexpr float kSlideDelay = 0.5f, kSlideSeconds = 2;

 private:
  void OnStart() override { Slide(); }
  /// Runs the palette once from its end back to its start, to show that it scrolls.
  Sequence Slide();
};

/// The gadget chooser.
class Orvek_FXActivitiesModelHandler : public Component {
 public:
  std::vector<MaterialPtr> MainMaterials;
  Ref<Playscene> playScene;
  Ref<ColorChangeScript> colorChangeScript;

  void ModelActivator(int index);

 private:
  void OnStart() override;
};

/// Holds a part turned while it is pressed.
class RotationButtonsXFX : public Component {
 public:
  float RotaionEnd = 0;        ///< Local y degrees while pressed.
  float RotaionStart = 0;      ///< And after release.
  Ref<dawdle::Object> Object;  ///< What turns.
  AudioClip Playsound;

  static constexpr float kTurnSeconds = 0.2f;

 private:
  void OnStart() override { Playablesound = Get<AudioSource>(); }
  void OnPointerDown() override;
  void OnPointerUp() override;

  Ref<AudioSource> Playablesound;
};

/// A turner that does nothing with its drags: kept for gadgets that are only looked at.
class rotate_object4Fx : public Component {
 public:
  AudioClip Playsound;

 private:
  void OnStart() override { Playablesound = Get<AudioSource>(); }

  Ref<AudioSource> Playablesound;
};

/// Shows one toy of a list, made afresh from its template, and remembers which in "ToyNumber".
class ToyActivityController : public Component {
 public:
  static constexpr const char* kToyKey = "ToyNumber";
  std::vector<Template> toys;

  void SelectToy(int indexNumber);
  int toyIndex() const { return _toyIndex; }

 private:
  void OnStart() override;
  void Show();

  int _toyIndex = 0;
  Ref<Object> _currentToy;
};

}  // namespace dawdle::fx
