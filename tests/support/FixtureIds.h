#pragma once

// Ids of the first role's hero and items in the devserver's login fixture.
inline constexpr const char* kFixtureHero = "role-1-1001-partner-1";
inline constexpr const char* kFixtureWeapon = "role-1-1001-weapon-1";
inline constexpr const char* kFixtureStarPiece = "role-1-1001-kit-star";
inline constexpr const char* kFixtureForgePiece = "role-1-1001-kit-forge";
