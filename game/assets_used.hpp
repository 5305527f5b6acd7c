/*
 * Holds three fixed lists of names and declares the two functions that compare them with what was
 * loaded. check_assets gathers the font names itself, passes them on with the sprites and sounds,
 * and throws if first_missing_asset returns anything. Sprites are looked at first, then sounds,
 * then fonts, and the search ends at the first gap, so a folder with several gaps reveals them one
 * run at a time. The comparison is by name alone and runs one way: a manifest may declare more
 * than is listed here.
 */
#pragma once
// Every sprite and sound the game's code names, so that a manifest that lacks
// one stops the game at start instead of failing mid-stage.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace rt {
// Declaring the class is enough here, since the functions below take the bank by reference; the
// source file includes the full definition to search it.
class SpriteBank;
}

namespace game {

// Names must match the manifest letter for letter, so spellings such as "spr_nemy_kill" and
// "spr_congradulation" are keys: altering one here alone stops the game at start. A name used in
// code but left out of this list gets no check, so add it here along with its first use;
// "spr_ad_card" is such a plain string in house_ads. The order only decides which gap is told
// first: with "spr_back" and "spr_yes" both absent, the answer is "sprite spr_back". The array
// takes its length from the names, so there is no count to update.
inline constexpr std::string_view kSpritesUsed[] = {"spr_MyPlane",
                                                    "spr_are_you",
                                                    "spr_back",
                                                    "spr_badge",
                                                    "spr_banner_stop",
                                                    "spr_bonus_dr",
                                                    "spr_bullet1",
                                                    "spr_bullet2",
                                                    "spr_bullet3",
                                                    "spr_bullet4",
                                                    "spr_bullet_nou",
                                                    "spr_click",
                                                    "spr_complete",
                                                    "spr_complit_fin",
                                                    "spr_congradulation",
                                                    "spr_continue",
                                                    "spr_enemy1",
                                                    "spr_enemy1prim",
                                                    "spr_enemy2",
                                                    "spr_enemy3",
                                                    "spr_enemy3prim",
                                                    "spr_enemy4",
                                                    "spr_enemy5",
                                                    "spr_enemy5prim",
                                                    "spr_enemy6",
                                                    "spr_enemy6prim",
                                                    "spr_enemy7",
                                                    "spr_enemy8",
                                                    "spr_enemy8prim",
                                                    "spr_enemy_boss",
                                                    "spr_enemy_bullet1",
                                                    "spr_enemy_bullet2",
                                                    "spr_exit",
                                                    "spr_explosion1",
                                                    "spr_explosion2",
                                                    "spr_expr_bar",
                                                    "spr_expr_frame",
                                                    "spr_gameO",
                                                    "spr_hud_panel",
                                                    "spr_island1",
                                                    "spr_live_bar1",
                                                    "spr_live_bar2",
                                                    "spr_loading",
                                                    "spr_lumina",
                                                    "spr_menu_bg",
                                                    "spr_misiuniA",
                                                    "spr_misiuniB",
                                                    "spr_my2",
                                                    "spr_my3",
                                                    "spr_nemy_kill",
                                                    "spr_new",
                                                    "spr_next",
                                                    "spr_next2",
                                                    "spr_no",
                                                    "spr_procentaj",
                                                    "spr_ad_card",
                                                    "spr_prom1",
                                                    "spr_prom2",
                                                    "spr_prom3",
                                                    "spr_retry",
                                                    "spr_score_icon",
                                                    "spr_sea",
                                                    "spr_ships",
                                                    "spr_skils",
                                                    "spr_special",
                                                    "spr_stage_menu",
                                                    "spr_stages",
                                                    "spr_title",
                                                    "spr_training",
                                                    "spr_upgrade",
                                                    "spr_weapon",
                                                    "spr_wepons_dr",
                                                    "spr_yes"};
// Reached only once each sprite above has been found. Case and underscores count here too:
// "snd__click" has two underscores and "snd_Explosion1" a capital letter, and a manifest that
// differs in either fails the check.
inline constexpr std::string_view kSoundsUsed[] = {
    "snd_Explosion1", "snd_Explosion2", "snd__click",     "snd_apare",       "snd_aword",  "snd_bg",
    "snd_cancel",     "snd_hit",        "snd_procentaj0", "snd_procentaj50", "snd_upgrade"};

// Compared with the names in the table read from fonts.ini. "fnt_hud" and "fnt_small" are also
// handed to the platforms through app_info, so renaming one means changing it there, in the
// manifest and here.
inline constexpr std::string_view kFontsUsed[] = {"fnt_hud", "fnt_small", "fnt_tiny"};

// "sprite NAME", "sound NAME" or "font NAME" for the first one the manifests
// do not declare; empty when every one is there.
std::string first_missing_asset(const rt::SpriteBank& sprites, const std::set<std::string>& sounds,
                                const std::set<std::string>& fonts);

// Checks the asset folder's manifests (the sprites and sounds already read,
// and fonts.ini) against the names above; throws AssetError naming the
// manifest and the first one missing.
void check_assets(const std::filesystem::path& assets, const rt::SpriteBank& sprites,
                  const std::set<std::string>& sounds);

} // namespace game
