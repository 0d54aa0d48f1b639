// The rising record that func_80110D4C allocates: it sets itself up with a per-area word, keeps a
// quarter turn short of the heading toward the aim point, calls resident_8004BD64 with main_actor's words +0xD0 and
// +0xDC each frame until func_80110D4C sets its mode to rise, and then rises until its byte +0x01 is 0, when it ends
// and writes 2 to byte +0x05 of another record. Four other stages hold the same routine over their own word table.
#include "game/compare_tree.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/services.h"
#include "game/stage-h/objects.h"
#include "game/stage_objects.h"
#include "game/transform.h"

namespace stage_h::companion_records {
namespace {

struct LinkedRecord : Record {
    FIELD(u16, half_0, 0x00)
};

struct RisingRecord : Actor {
    FIELD(u8, lifecycle, 0x04)  // a Lifecycle
    FIELD(u8, mode_05, 0x05)    // a Mode, which func_80110D4C sets to 1
    FIELD(Ptr<LinkedRecord>, linked, 0xC0)
};

/// 2 and 3 both end the record.
enum Lifecycle : u8 { setting_up, running, ending_2, ending };
/// The mode byte +0x05.
enum Mode : u8 { calling_8004BD64, rising };

constexpr s32 set_up_argument = 12;
/// The per-area word table holds one word per area from area 10 on.
constexpr u8 area_10 = 10;
constexpr u16 linked_half_value = 40;
constexpr s16 rise_step = 512, rise_speed_limit = -12288;
/// What the other record's byte +0x05 becomes when the record ends.
constexpr u8 other_byte_05_at_end = 2;

constexpr Ref<RisingRecord> self{s0};
constexpr Int lifecycle{s1};
constexpr Ref<MainActor> main{s2};

Call heading_to_aim_point() {
    const s32 x = aim_point->x();
    const s32 z = aim_point->z();
    return resident_800782B0(self->position(), x, z);
}

/// Rises by the vertical speed and answers whether byte +0x01 is still nonzero. The block's seven instructions hold
/// no wait: the byte is read before the new height is stored, which goes in the test's delay slot.
bool rise_and_byte_1_set() {
    const s32 step = s16(self->vertical_speed()) * 256;
    const s32 y = self->fine_y();
    const u8 byte_1 = self->byte_01();
    self->fine_y() = y + step;
    return byte_1 != 0;
}

/// a0: the record. One frame of its life.
Answer rising_record(Table<u32> words_by_area) {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr Int not_done{v0}, mode{v0}, speed{v0};
    constexpr Ref<LinkedRecord> linked{v0};
    constexpr Ref<Actor> other{v0};

    ROUTINE(0x8010E380, 12) {
        frame.open();
        self = a0;
        main = main_actor;
        lifecycle = self->lifecycle();
        if (lifecycle == running) goto run;
        RUN(0x8010E3B0, 0x8010E3D4, section::choose_merged_tree_of_four(lifecycle));
        SELECT(verdict())
        WHEN(setting_up) goto set_up;
        WHEN(ending_2, ending) goto end;
        else goto done;

    set_up:
        BLOCK(0x8010E3DC, 10);
        CALL(resident_80051B70(self, set_up_argument, words_by_area[u32(area_number) - area_10]), 0x8010E404, 2);
        if (not_done != 0) goto done;
        BLOCK(0x8010E40C, 10);
        self->half_54() = 0;
        self->lifecycle() = lifecycle + 1;
        CALL(heading_to_aim_point(), 0x8010E434, 8);
        self->heading() = v0 - quarter_turn;
        self->half_58() = 0;
        self->vertical_speed() = 0;
        linked = self->linked();
        linked->half_0() = linked_half_value;
        goto done;

    run:
        BLOCK(0x8010E454, 6);
        CALL(heading_to_aim_point(), 0x8010E46C, 4);
        self->heading() = v0 - quarter_turn;
        CALL(resident_8007778C(self), 0x8010E47C, 4);
        mode = self->mode_05();
        if (mode == calling_8004BD64) goto call_8004BD64;
        BLOCK(0x8010E48C, 2);
        if (mode == rising) goto rise;
        BLOCK(0x8010E494, 2);
        goto done;
    call_8004BD64:
        BLOCK(0x8010E49C, 5);
        CALL(resident_8004BD64(self, 0, main->word_DC(), main->word_D0(), 0), 0x8010E4B0, 2);
        goto done;

    rise:
        BLOCK(0x8010E4B8, 9);
        speed = u16(self->vertical_speed() - rise_step);
        self->vertical_speed() = speed;
        if (s16(speed) >= rise_speed_limit) goto move_up;
        BLOCK(0x8010E4DC, 1);
        self->vertical_speed() = rise_speed_limit;
    move_up:
        JOIN(0x8010E4E0, 7);
        if (rise_and_byte_1_set()) goto byte_1_set;
        BLOCK(0x8010E4FC, 4);
        self->lifecycle() = ending;
        CALL(resident_8006E1C0(stage_objects::a0_7), 0x8010E50C, 5);
        other = scratch_1F800248;
        other->byte_05() = other_byte_05_at_end;
        goto done;
    byte_1_set:
        BLOCK(0x8010E520, 2);
        CALL(resident_800517F8(self), 0x8010E528, 2);
        goto done;

    end:
        BLOCK(0x8010E530, 2);
        CALL(resident_8007A624(self), 0x8010E538);
    done:
        BLOCK(0x8010E538, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::companion_records

BODY(stage_h, func_8010E380, stage_h::companion_records::rising_record({0x8011F054}));
BODY(stage_j, func_8010BDD8, stage_h::companion_records::rising_record({0x8011BCB0}));
BODY(stage_l, func_8010C2DC, stage_h::companion_records::rising_record({0x8011AD90}));
BODY(stage_m, func_8010C778, stage_h::companion_records::rising_record({0x8011A52C}));
BODY(stage_o, func_8010DA50, stage_h::companion_records::rising_record({0x8011BF6C}));
