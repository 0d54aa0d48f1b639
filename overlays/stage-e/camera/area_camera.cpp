// The camera of the stage's first stretches: by the main actor's zone a step code moves the camera's step on and holds
// the view at the stretch's bounds; in the rooms it is set to a fixed place, and beyond the last stretch the target
// selection takes over. The view's height is held within a band last.
#include "overlays/stage-e/camera/camera.h"

namespace stage_e::camera_steps {
namespace {

constexpr Table<u32> step_code_table{0x8010907C};
constexpr Table<u16> room_view_table{0x80134BFC};  // x, y and z for each room
// A step index of 5 or more skips the table and goes straight to the closing height check.
// Sections from 0x0F up do not use the step codes at all.
constexpr u8 first_targeted_section = 0x0F, steps = 5;
// Rooms 2 and 3, and those above 5, have no place here: place_in_room answers 0 for them, and
// step_camera then goes on as it does outside.
enum Room : u8 { room_0, room_1, room_4 = 4, room_5 };

constexpr s16 usual_half_26 = -0x200, low_half_26 = -0x578, raised_half_26 = 0x100, turned = 0x400;
constexpr u8 high_held = 2, low_held = 8;
// The top is the larger number: y is free from -10711 to -5601, or to -5001 with area_1_top. The
// low hold, -10712, lies one past the bottom, so a view left there tests as out of the band again
// on the next call and keeps low_held.
constexpr s16 area_1_top = -0x1388, top = -0x15E0, bottom = -0x29D7, bottom_hold = -0x29D8;

/// The step index, moved by one; stored at the common tail.
constexpr Int next_step{v0}, selector{a1}, band_top{v1};
// These names share registers: step_index and band_top are both v1, next_step and view_y both v0.
// Writing one loses the value held under the other.
constexpr Int step_index{v1};   // read once for the bound and the table
constexpr Var<s16> view_y{v0};  // read once for both ends of the band

/// Places the view in a room. Answers 1 in the rooms that it knows.
Answer place_in_room() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<Camera> self{s0};
    constexpr LocalRecord<Position> spot{0x10};
    constexpr Var<u8> room{v1};

    ROUTINE(0x8010AE30, 10) {
        frame.open();
        s1 = progress_flags;
        self = a0;
        room = entry_byte;
        if (room == room_4) goto fourth;
        BLOCK(0x8010AE58, 3);
        if (room > room_4) goto beyond_fourth;
        BLOCK(0x8010AE64, 3);
        if (room <= room_1) goto from_table;
        BLOCK(0x8010AE70, 2);
        v0 = 0;
        goto finish;
    beyond_fourth:
        BLOCK(0x8010AE78, 2);
        if (room == room_5) goto fifth;
        BLOCK(0x8010AE80, 2);
        v0 = 0;
        goto finish;
    from_table:
        BLOCK(0x8010AE88, 3);
        CALL(resident_8006E3F4(self, main_actor->position()), 0x8010AE94, 18);
        {
            // Each room has three entries, so room 1 takes entries 3, 4 and 5. The room byte is
            // read again because the call above may overwrite v1, where room is held.
            const u32 entry = 3 * u32(entry_byte);
            spot->x() = room_view_table[entry];
            spot->y() = room_view_table[entry + 1];
            spot->z() = room_view_table[entry + 2];
        }
        // Rooms 0 and 1 hand their target to move_view_towards and mark the camera as arrived;
        // rooms 4 and 5 write view_origin directly and leave that mark alone.
        CALL(move_view_towards(view_origin, spot, 0), 0x8010AEDC, 4);
        self->arrived() = CameraArrived::fully;
        // This must follow the calls, since v0 also carries their answers; step_camera tests it to
        // decide whether to stop.
        v0 = 1;
        goto finish;
    fourth:
        BLOCK(0x8010AEEC, 4);
        CALL(resident_8006E3F4(self, main_actor->position()), 0x8010AEFC, 10);
        view_origin->x() = 0x2995;
        view_origin->y() = -0x14AB;
        view_origin->z() = 0x3D03;
        v0 = 1;
        goto finish;
    fifth:
        BLOCK(0x8010AF24, 4);
        CALL(resident_8006E3F4(self, main_actor->position()), 0x8010AF34, 9);
        view_origin->x() = 0x1B64;
        view_origin->y() = -0x17AE;
        view_origin->z() = 0x1F76;
        v0 = 1;
    finish:
        JOIN(0x8010AF58, 5);
        return frame.ret();
    }
}

// The room placement is tried first when entry_flag is set, then the target selection for late
// sections, and otherwise the step codes. Only the step-code path reaches the height band; the
// other two finish before it, so nothing here limits the height they give.
Answer step_camera() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Camera> self{s0};
    constexpr Ref<MainActor> main{s1};

    ROUTINE(0x8010B604, 10) {
        frame.open();
        self = a0;
        main = main_actor;
        if (!entry_flag) goto outside;
        BLOCK(0x8010B62C, 2);
        CALL(Routine{0x8010AE30}(self), 0x8010B634, 2);
        if (v0) goto finish;
    outside:
        BLOCK(0x8010B63C, 7);
        // Clearing here means that the 2 set for zone 0x0A has to be earned again on each call. A
        // call that ends in a known room skips this line and leaves the flags as they were.
        self->follow_flags() = 0;
        if (area_section < first_targeted_section) goto step_codes;
        BLOCK(0x8010B658, 2);
        CALL(Routine{0x8010AF6C}(self, main), 0x8010B660, 2);
        goto finish;
    step_codes:
        BLOCK(0x8010B668, 5);
        step_index = self->area_state();
        if (u32(step_index) >= steps) goto closing;
        BLOCK(0x8010B67C, 7);
        JUMP(step_code_table[u32(step_index)])
        CASE(0x8010B698, 11) {
            // After this increment control runs on into the code at 0x8010B6A8, which is also a
            // table target of its own. In zone 3 or above the index therefore rises twice in one
            // call, for example from 0 to 2.
            ++self->area_state();
            ENTRY(0x8010B6A8, 7);
            self->half_26() = usual_half_26;
            if (main->zone() < 3) goto low_zones;
            BLOCK(0x8010B6C4, 7);
            next_step = self->area_state() + 1;
            goto store_step;
        low_zones:
            BLOCK(0x8010B6E0, 7);
            // x is kept at 0xA28 or more. When the bound has to be applied, the test for the low
            // half_26 is skipped and the usual value stands.
            if (view_origin->x() >= 0xA28) goto lowered;
            BLOCK(0x8010B6FC, 5);
            hold_bound(self);
            view_origin->x() = 0xA28;
            goto closing;
        lowered:
            BLOCK(0x8010B710, 5);
            if (main->x() >= 0x1AEF) goto closing;
            BLOCK(0x8010B724, 3);
            if (main->y() < -0x176F) goto closing;
            BLOCK(0x8010B730, 3);
            self->half_26() = low_half_26;
            goto closing;
        }
        ALSO(0x8010B6A8);
        CASE(0x8010B73C, 6) {
            self->half_26() = usual_half_26;
            selector = main->zone();
            // Zone 0 is picked out first, or the range test below would send it down with zones 1
            // and 2. Zone 0x10 sets the index to 4 directly, and the remaining zones step up.
            if (selector == 0) goto step_up;
            BLOCK(0x8010B754, 3);
            if (u32(selector) < 3) goto step_down;
            BLOCK(0x8010B760, 2);
            if (selector != 0x10) goto step_up;
            BLOCK(0x8010B768, 2);
            self->area_state() = 4;
            goto closing;
        step_up:
            BLOCK(0x8010B770, 3);
            next_step = self->area_state() + 1;
            goto store_step;
        }
        CASE(0x8010B77C, 9) {
            // Yaw and half_26 get their defaults on each call, and the zone branches then override
            // them. Moving to a zone without an override thus brings the default back with no
            // extra code.
            self->yaw() = turned;
            self->half_26() = usual_half_26;
            selector = main->zone();
            if (u32(selector) < 3) goto step_down;
            BLOCK(0x8010B7A0, 2);
            if (selector == 0x0B) goto zone_0b;
            BLOCK(0x8010B7A8, 5);
            // The tests narrow by range. Zones 3 to 9 and 0x0C to 0x0E have no branch of their own
            // and go to the common test; 0x11 to 0x17 and those above 0x1A keep the defaults.
            if (u32(selector) < 0x0B) goto below_0b;
            BLOCK(0x8010B7BC, 5);
            if (selector == 0x10) goto step_up;
            BLOCK(0x8010B7D0, 5);
            if (u32(selector) < 0x10) goto below_10;
            BLOCK(0x8010B7E4, 6);
            if (selector == 0x18) goto zone_18;
            BLOCK(0x8010B7FC, 7);
            if (selector == 0x19) {
                self->yaw() = 0;
                goto closing;
            }
            BLOCK(0x8010B818, 2);
            if (selector != 0x1A) goto closing;
            BLOCK(0x8010B820, 2);
            self->yaw() = 0x800;
            goto closing;
        below_10:
            BLOCK(0x8010B828, 7);
            if (selector != 0x0F) goto common_test;
            BLOCK(0x8010B844, 6);
            // The flag picks opposite bounds for z: at least 0x3C8C when set, at most 0x3412 when
            // clear. It can be set here only in a room for which place_in_room answered 0.
            if (!entry_flag) goto zone_0f_outside;
            BLOCK(0x8010B85C, 2);
            self->half_26() = 0;
            JOIN(0x8010B864, 4);
            if (view_origin->z() >= 0x3C8C) goto common_test;
            BLOCK(0x8010B874, 7);
            hold_bound(self);
            view_origin->z() = 0x3C8C;
            goto common_test;
        zone_0f_outside:
            BLOCK(0x8010B890, 6);
            if (view_origin->z() < 0x3413) goto common_test;
            BLOCK(0x8010B8A8, 6);
            hold_bound(self);
            view_origin->z() = 0x3412;
            goto common_test;
        below_0b:
            BLOCK(0x8010B8C0, 5);
            if (selector != 0x0A) goto common_test;
            BLOCK(0x8010B8D4, 1);
            JOIN(0x8010B8D8, 5);
            if (main->y() < -0x1A8F) goto far_x;
            BLOCK(0x8010B8EC, 6);
            if (main->x() < 0x4A78) goto far_x;
            BLOCK(0x8010B904, 2);
            self->follow_flags() |= 2;
        far_x:
            JOIN(0x8010B90C, 3);
            // A view resting on 0x4F0D fails this test, so hold_bound runs again on each call. The
            // upper z bound of zone 0x0F differs: it tests for 0x3413 but holds at 0x3412, so a
            // resting view passes.
            if (view_origin->x() < 0x4F0D) goto closing;
            BLOCK(0x8010B918, 3);
            hold_bound(self);
            JOIN(0x8010B924, 3);
            view_origin->x() = 0x4F0D;
            goto closing;
        zone_0b:
            BLOCK(0x8010B930, 7);
            if (view_origin->z() >= 0x199E) goto common_test;
            BLOCK(0x8010B94C, 7);
            hold_bound(self);
            // The common test that follows cannot raise half_26 after this store, because 0x199D
            // lies below its range.
            view_origin->z() = 0x199D;
        common_test:
            JOIN(0x8010B968, 2);
            if (main->y() >= -0x17D4) goto closing;
            BLOCK(0x8010B970, 2);
            // One unsigned comparison checks both ends of the range 0x1F04 to 0x292C. A z of
            // 0x1F00 gives -4, which wraps to a huge number and is rejected like one that is too
            // large.
            if (u32(u16(view_origin->z()) - 0x1F04) > 0xA28) goto closing;
            BLOCK(0x8010B978, 2);
            self->half_26() = raised_half_26;
            goto closing;
        zone_18:
            BLOCK(0x8010B980, 3);
            if (view_origin->x() < 0x252B) {
                hold_bound(self);
                view_origin->x() = 0x252A;
            }
            goto closing;
        }
        CASE(0x8010B98C, 6) {
            self->half_26() = usual_half_26;
            // This step lasts only while the zone is 0x10; any other zone takes the index down by
            // one, for example from 4 to 3.
            if (main->zone() != 0x10) goto step_down;
            BLOCK(0x8010B9A4, 6);
            if (view_origin->z() < 0x38A5) goto closing;
            BLOCK(0x8010B9BC, 7);
            hold_bound(self);
            view_origin->z() = 0x38A4;
            goto closing;
        }
        END_JUMP
    step_down:
        BLOCK(0x8010B9D8, 3);
        next_step = self->area_state() - 1;
    store_step:
        // An index stored here selects its block on the next call; in this call only the height
        // check still follows.
        JOIN(0x8010B9E4, 1);
        self->area_state() = next_step;
    closing:
        JOIN(0x8010B9E8, 1);
        JOIN(0x8010B9EC, 4);
        // With entry_flag set the band is not applied: the height stays as it is and byte_74 is
        // cleared.
        if (entry_flag) goto inside_room;
        BLOCK(0x8010B9FC, 5);
        if (!(area_bits & area_1_bit)) goto usual_top;
        BLOCK(0x8010BA10, 6);
        band_top = area_1_top;
        goto band;
    usual_top:
        BLOCK(0x8010BA28, 3);
        band_top = top;
    band:
        JOIN(0x8010BA34, 3);
        view_y = view_origin->y();
        if (view_y < s16(band_top)) goto below_top;
        BLOCK(0x8010BA40, 2);
        self->byte_74() = high_held;
        JOIN(0x8010BA48, 6);
        view_origin->y() = band_top;
        // held_y is written only along with a nonzero byte_74. Within the band the byte goes to 0
        // and held_y keeps its old value, so the byte tells whether held_y is current.
        self->held_y() = band_top;
        goto finish;
    below_top:
        BLOCK(0x8010BA60, 3);
        if (view_y >= bottom) goto within_band;
        BLOCK(0x8010BA6C, 3);
        self->byte_74() = low_held;
        view_origin->y() = bottom_hold;
        JOIN(0x8010BA78, 2);
        self->held_y() = bottom_hold;
        goto finish;
    within_band:
        BLOCK(0x8010BA80, 3);
        self->byte_74() = 0;
        goto finish;
    inside_room:
        BLOCK(0x8010BA8C, 1);
        self->byte_74() = 0;
    finish:
        JOIN(0x8010BA90, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::camera_steps

BODY(stage_e, func_8010AE30, stage_e::camera_steps::place_in_room());
BODY(stage_e, func_8010B604, stage_e::camera_steps::step_camera());
