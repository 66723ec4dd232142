// The game's visual style, in one place. Everything a player sees is drawn from shapes, so
// these numbers are the look of the game: change them here, not in the drawing code.
//
//  - Shapes are flat colours with a dark outline: fighters are stick figures of rounded limbs
//    (capsules) with a round head; tiles are rounded boxes; effects are soft round particles.
//  - Team colours are saturated and far apart in hue (blue, red, green, purple: slots B, R, G,
//    P), each with a light and a dark shade, so a fighter, its stick and its effects read as one
//    team at a glance, on a phone as on a desktop.
//  - Outlines are a near-black blue, never pure black, at a fixed fraction of a limb's
//    thickness, so they scale with the camera and stay visible when zoomed out.
//  - Skies are vertical gradients from a deep top colour to a pale horizon.
//  - The interface sits on rounded panels of a dark slate with light text; buttons are the
//    accent colour and darken when pressed; every text carries a thin dark outline, so it reads
//    on any sky. Sizes are given for a 1280x720 reference screen and scale with its height
//    (the canvas does that), so a phone and a desktop show the same layout.
#pragma once

#include "platform/core/math.h"

namespace eng::style {

// ---- Teams (index 0..3) ----
inline constexpr Color kTeam[4] = {Color::Rgb8(47, 128, 237), Color::Rgb8(235, 72, 60),
                                   Color::Rgb8(58, 190, 88), Color::Rgb8(160, 88, 214)};
inline constexpr Color kTeamLight[4] = {Color::Rgb8(140, 190, 255), Color::Rgb8(255, 160, 150),
                                        Color::Rgb8(150, 235, 160), Color::Rgb8(210, 170, 245)};
inline constexpr Color kTeamDark[4] = {Color::Rgb8(22, 62, 130), Color::Rgb8(130, 30, 26),
                                       Color::Rgb8(26, 100, 44), Color::Rgb8(80, 40, 120)};
inline Color TeamColor(int team) {
    return kTeam[(team % 4 + 4) % 4];
}

// ---- Outlines and shapes ----
inline constexpr Color kOutline = Color::Rgb8(24, 24, 36);
// Outline width as a fraction of a shape's smaller half-size (limb radius, tile half-height).
inline constexpr float kOutlineFraction = 0.28f;
// Corner radius of tiles as a fraction of their smaller side.
inline constexpr float kTileCorner = 0.18f;
// Limb thickness of a fighter of height 1 (head to feet), and head diameter.
inline constexpr float kLimbThickness = 0.11f;
inline constexpr float kHeadDiameter = 0.26f;

// ---- World ----
inline constexpr Color kSkyTop = Color::Rgb8(60, 96, 220);
inline constexpr Color kSkyHorizon = Color::Rgb8(205, 215, 235);
inline constexpr Color kGround = Color::Rgb8(70, 76, 92);
inline constexpr Color kGroundTop = Color::Rgb8(120, 200, 110);
inline constexpr Color kMenuBackground = Color::Rgb8(36, 44, 78);

// ---- Interface (pixels at the 1280x720 reference) ----
inline constexpr float kReferenceWidth = 1280;
inline constexpr float kReferenceHeight = 720;
inline constexpr Color kPanel = Color::Rgb8(34, 38, 54, 235);
inline constexpr Color kPanelBorder = Color::Rgb8(90, 100, 140);
inline constexpr Color kAccent = Color::Rgb8(255, 196, 40);
inline constexpr Color kButton = Color::Rgb8(66, 132, 245);
inline constexpr Color kButtonPressed = Color::Rgb8(40, 88, 180);
inline constexpr Color kButtonDisabled = Color::Rgb8(110, 114, 126);
inline constexpr Color kText = Color::Rgb8(248, 248, 252);
inline constexpr Color kTextDim = Color::Rgb8(176, 182, 200);
inline constexpr Color kTextOutline = Color::Rgb8(16, 16, 26, 220);
inline constexpr Color kTrack = Color::Rgb8(20, 22, 32);
inline constexpr float kCorner = 14;
inline constexpr float kTitleSize = 72;
inline constexpr float kHeadingSize = 40;
inline constexpr float kBodySize = 28;
inline constexpr float kSmallSize = 20;
// Text outline in pixels per 100 pixels of text height.
inline constexpr float kTextOutlinePer100 = 6;
// On-screen sticks: base and knob, drawn in the owner's colours at this alpha.
inline constexpr float kStickAlpha = 0.55f;
inline constexpr float kStickKnobFraction = 0.45f;

}  // namespace eng::style
