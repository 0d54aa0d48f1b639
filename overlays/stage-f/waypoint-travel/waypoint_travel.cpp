// The travel to a waypoint's end point: one frame a call. The way is measured once and cut into frames by the
// actor's speed, the actor may turn toward it first, and then its x and z slide linearly to the end point while its
// height follows its vertical speed under gravity until the ground probe reports ground. The answer is 1 once it has
// arrived.
#include "game/game.h"
#include "game/resident.h"
#include "game/stage-f/support.h"

namespace stage_f::waypoint_travel {
namespace {

struct TravelActor : Actor {
    FIELD(s16, progress, 0x44)  // 4096 at the start, counted down to 0; also the speed of the step along the heading
    FIELD(s16, dx, 0x48)
    FIELD(s16, dz, 0x4C)
    FIELD(s16, vertical_speed_50, 0x50)  // 8.8
    FIELD(s16, travel_speed, 0x64)       // the speed in its high byte, then the frame count, then the step a frame
    FIELD(s16, way_direction, 0x66)
    FIELD(s16, way_call_value, 0x6A)  // handed, with the address of +0x68, to the call of every frame on the way
    FIELD(Ptr<WaypointRecord>, waypoint, 0x6C)  // the waypoint_record
    FIELD(u16, travel_value,
          0x72)  // low 12 bits, handed to resident_80041768 on the way; bit 15: no arrival call (in the plain variant)
    FIELD(u16, target_x, 0x74)
    FIELD(u16, target_z, 0x76)
};

enum : u8 { set_up_phase, turn_phase, travel_phase };
enum : s16 { no_turn = 0, turn_first = 1, face_at_once = -1 };

constexpr s32 full_progress = 4096, default_speed = 10, resident_80041768_a2 = 4, resident_80041438_a2 = 256;
constexpr s32 gravity = 0x800, top_vertical_speed = 0x3000, fast_fall = 0x1400;
constexpr s32 landing_call_a0 = 3;
constexpr u8 no_arrival_value = 0xFF;
constexpr u16 no_arrival_call = 0x8000;

constexpr Ref<TravelActor> self{s0};
constexpr Ref<WaypointRecord> way{s1};
constexpr Int turn_mode{s2};

// The travel speed, in units a frame.
s32 travel_speed_per_frame() {
    const s32 speed = self->travel_speed() >> 8;
    return speed;
}

/// Stores the way to the target and answers its square: dz squared as it was worked out, dx as read back.
s32 store_way() {
    const s32 target_z = self->target_z();
    const s32 dz = target_z - s32(u16(self->z()));
    const s32 target_x = self->target_x();
    const s32 dx = target_x - s32(u16(self->x()));
    self->dx() = dx;
    self->dz() = dz;
    const s32 dz_squared = mul(s16(dz), s16(dz));
    const s32 stored_dx = self->dx();
    return dz_squared + mul(stored_dx, stored_dx);
}

/// The frame count from the distance, never 0, and from it the step that brings the progress to 0.
void cut_into_frames(s32 distance, s32 speed) {
    const s32 frames = divide(s16(distance), speed);
    self->travel_speed() = frames;
    if (u16(frames) == 0) self->travel_speed() = 1;
    const s32 step = divide(full_progress, self->travel_speed());
    self->progress() = full_progress;
    self->travel_speed() = step;
}

/// The progress after this frame's step, at least 0.
s32 advance() {
    const s32 progress = self->progress();
    self->progress() = progress - self->travel_speed();
    if (self->progress() <= 0) self->progress() = 0;
    return self->progress();
}

/// x and z at `left` 4096ths of the way short of the end point, rounded toward it.
void place_on_way(s32 left) {
    s32 a = mul(self->dx(), left);
    if (a < 0) a += 4095;
    self->x() = s32(way->end_x()) - (a >> 12);
    s32 b = mul(self->dz(), left);
    if (b < 0) b += 4095;
    self->z() = s32(way->end_z()) - (b >> 12);
}

void fall_free() {
    self->vertical_speed_50() = self->vertical_speed_50() + gravity;
    if (self->vertical_speed_50() > top_vertical_speed) self->vertical_speed_50() = top_vertical_speed;
}

/// The arguments of the way's direction: a0 = -dz, then a1 = dx, read back from the stored way.
void load_way_for_direction() {
    a0 = -s32(self->dz());
    a1 = self->dx();
}

void apply_fall() {
    const s32 y = self->fine_y();
    self->fine_y() = y + (s32(self->vertical_speed_50()) << 8);
}

/// How the set-up and turn phases end this frame: with v0 = 0, or in the travel phase.
enum WayHead : s32 { frame_done, travel_on };

/// The phases before the travel: the way is measured and cut into frames, then the actor may face it at once or turn
/// toward it. Its top runs in the caller's entry block; its addresses are the plain variant's.
Answer measure_and_turn() {
    constexpr Int phase{v1}, speed{v1};

    SECTION(0x8012FC80) {
        self = a0;
        way = self->waypoint();
        phase = self->phase_byte();
        turn_mode = way->turn_mode();
        if (phase == turn_phase) goto turn;
        BLOCK(0x8012FC80, 2);
        if (u32(phase) < 2) goto measure;
        BLOCK(0x8012FC88, 3);
        if (phase == travel_phase) return done(travel_on);
        BLOCK(0x8012FC94, 2);
        v0 = 0;
        return done(frame_done);

    measure:
        BLOCK(0x8012FC9C, 4);
        speed = travel_speed_per_frame();
        if (speed != 0) goto measured_speed;
        BLOCK(0x8012FCAC, 1);
        speed = default_speed;
    measured_speed:
        JOIN(0x8012FCB0, 27);
        s3 = speed;
        CALL(resident_isqrt(store_way()), 0x8012FD1C, 36);
        cut_into_frames(v0, s3);
        if (turn_mode == face_at_once) goto face;
        BLOCK(0x8012FDAC, 2);
        if (turn_mode != no_turn) goto aim;
        BLOCK(0x8012FDB4, 7);
        self->phase_byte() = travel_phase;
        v0 = 0;
        return done(frame_done);

    face:
        BLOCK(0x8012FDD0, 4);
        load_way_for_direction();
        CALL(resident_atan2(a0, a1), 0x8012FDE0, 2);
        self->heading() = v0 & 0xFFF;
    aim:
        JOIN(0x8012FDE8, 4);
        load_way_for_direction();
        CALL(resident_atan2(a0, a1), 0x8012FDF8, 5);
        self->way_direction() = v0 & 0xFFF;
        self->phase_byte() = self->phase_byte() + 1;
    turn:
        JOIN(0x8012FE0C, 4);
        CALL(resident_80041438(self, self->way_direction(), resident_80041438_a2), 0x8012FE1C, 2);
        if (v0 == 0) goto turned;
        BLOCK(0x8012FE24, 3);
        self->phase_byte() = self->phase_byte() + 1;
    turned:
        JOIN(0x8012FE30, 2);
        if (turn_mode != turn_first) return done(travel_on);
        BLOCK(0x8012FE38, 2);
        v0 = 0;
        return done(frame_done);
    }
}

/// One frame of the plain variant.
Answer travel() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};

    ROUTINE(0x8012FC50, 12) {
        frame.open();
        RUN(0x8012FC80, 0x8012FE38, measure_and_turn());
        if (verdict() == frame_done) goto finish;

        BLOCK(0x8012FE40, 7);
        CALL(resident_80041768(self, self->travel_value() & 0xFFF, resident_80041768_a2), 0x8012FE5C, 34);
        s3 = advance();
        place_on_way(s3);
        CALL(step_ahead(self, 0), 0x8012FEE4, 2);
        CALL(grid_ground_probe(self), 0x8012FEEC, 2);
        if (v0 == 0) goto in_air;
        BLOCK(0x8012FEF4, 4);
        if (self->vertical_speed_50() <= fast_fall) goto landed;
        BLOCK(0x8012FF04, 4);
        CALL(resident_80074590(landing_call_a0, 0, 0), 0x8012FF14);
    landed:
        BLOCK(0x8012FF14, 2);
        self->vertical_speed_50() = 0;
        goto vertical;
    in_air:
        BLOCK(0x8012FF1C, 8);
        fall_free();
    vertical:
        JOIN(0x8012FF3C, 8);
        self->ground_memo() = 0;
        apply_fall();
        if (self->progress() != 0) goto on_the_way;
        BLOCK(0x8012FF5C, 3);
        v0 = 1;
        if (self->byte_7B() == no_arrival_value) goto finish;
        BLOCK(0x8012FF68, 3);
        if (self->travel_value() & no_arrival_call) goto finish;
        BLOCK(0x8012FF74, 9);
        CALL(resident_80041768(self, self->byte_7B(), resident_80041768_a2), 0x8012FF98, 2);
        v0 = 1;
        goto finish;

    on_the_way:
        BLOCK(0x8012FFA0, 4);
        CALL(resident_80042EA4(self, self + 0x68, self->way_call_value()), 0x8012FFB0, 1);
        v0 = 0;
    finish:
        JOIN(0x8012FFB4, 8);
        return frame.ret();
    }
}

/// One frame of the gated variant: the actor moves only in frames in which the halfword +2 of the record at word +0x38
/// is 0, and each frame on the way also makes the follow-up call when the call of that frame answers nonzero.
Answer gated_travel() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};

    ROUTINE(0x8012FFD4, 12) {
        frame.open();
        RUN(0x80130004, 0x801301BC, measure_and_turn());
        if (verdict() == frame_done) goto finish;

        BLOCK(0x801301C4, 7);
        CALL(resident_80041768(self, self->travel_value() & 0xFFF, resident_80041768_a2), 0x801301E0, 6);
        if (self->record_38()->half_02() != 0) goto unmoved;
        BLOCK(0x801301F8, 34);
        s3 = advance();
        place_on_way(s3);
        CALL(step_ahead(self, 0), 0x80130280, 2);
        CALL(grid_ground_probe(self), 0x80130288, 2);
        if (v0 == 0) goto in_air;
        BLOCK(0x80130290, 4);
        if (self->vertical_speed_50() <= fast_fall) goto landed;
        BLOCK(0x801302A0, 4);
        CALL(resident_80074590(landing_call_a0, 0, 0), 0x801302B0);
    landed:
        BLOCK(0x801302B0, 2);
        self->vertical_speed_50() = 0;
        goto vertical;
    in_air:
        BLOCK(0x801302B8, 8);
        fall_free();
    vertical:
        JOIN(0x801302D8, 5);
        apply_fall();
    unmoved:
        JOIN(0x801302EC, 3);
        self->ground_memo() = 0;
        if (self->progress() != 0) goto on_the_way;
        BLOCK(0x801302F8, 3);
        v0 = 1;
        if (self->byte_7B() == no_arrival_value) goto finish;
        BLOCK(0x80130304, 7);
        CALL(resident_80041768(self, self->byte_7B(), resident_80041768_a2), 0x80130320, 2);
        v0 = 1;
        goto finish;

    on_the_way:
        BLOCK(0x80130328, 4);
        CALL(resident_80042EA4(self, self + 0x68, self->way_call_value()), 0x80130338, 2);
        if (v0 == 0) goto answer_0;
        BLOCK(0x80130340, 4);
        CALL(resident_800521F4(0, 0, 0xF1, 2), 0x80130350);
    answer_0:
        BLOCK(0x80130350, 1);
        v0 = 0;
    finish:
        JOIN(0x80130354, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::waypoint_travel

BODY(stage_f, func_8012FC50, stage_f::waypoint_travel::travel());
BODY(stage_f, func_8012FFD4, stage_f::waypoint_travel::gated_travel());
