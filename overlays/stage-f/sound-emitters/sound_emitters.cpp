// Two sound emitters of stage F at fixed places. Unless progress byte 0x800BF873 silences both, each is measured by
// its distance and direction from the reference position and its progress bytes gate its channel pair; the shared
// level that goes to resident_80075D24 loses the weighted level of those in range.
#include "game/emitter_entry.h"
#include "game/maths.h"

namespace {

using namespace emitter_entries;

constexpr int emitter_count = 2;
constexpr s32 resident_800752B4_a0 = 2;
constexpr s32 state_3 = 3;  // with state 2, the states that hand the actor to resident_8007ADD0
enum VoiceCode : s32 { emitter_1_code = 128, emitter_0_code = 129 };
constexpr s32 start_third_argument = -127;
constexpr int emitter_0_gate_value = 11;  // and the next: emitter 0 counts at these two values of step_number

constexpr Array<EmitterEntry> sound_emitter_table{0x80132B50};

constexpr Ref<Actor> self{s0};
constexpr Cursor<EmitterEntry> emitter{s1};
constexpr Var<u16> index{s3};
constexpr Int shared_level{s5};       // the shared level accumulator: four times what the resident program takes
constexpr Var<u32> channel_pair{a3};  // the packed pair of channel levels, a halfword each

/// Sets `channel_pair` by the distance and the direction and, in range, takes the emitter's weighted level off the
/// shared level.
Answer measure_levels() {
    constexpr Var<s16> dx{s4}, dy{a1}, dz{s2};
    constexpr Var<u32> distance{v0};
    constexpr Int level{s0};

    SECTION(0x80113E54) {
        BLOCK(0x80113E54, 22);
        dx = emitter->position()->x() - ref_position->x();
        dy = emitter->position()->y() - ref_position->y();
        dz = emitter->position()->z() - ref_position->z();
        CALL(resident_80078240(dx, dy, dz), 0x80113EAC, 5);
        if (distance >= u32(s32(emitter->range()))) goto out_of_range;

        BLOCK(0x80113EC0, 7);
        level = emitter->base_level() - (distance >> (emitter->distance_shift() & 31));
        if (level < 0) goto below_zero;
        BLOCK(0x80113EDC, 3);
        if (level > top_level) {
            BLOCK(0x80113EE8, 1);
            level = top_level;
        }
        JOIN(0x80113EEC, 2);
        CALL(resident_atan2(dz, dx), 0x80113EF4, 3);
        CALL(resident_80074A60(level, v0), 0x80113F00, 2);
        channel_pair = v0;
        goto weigh;

    below_zero:
        BLOCK(0x80113F08, 1);
        channel_pair = 0;
    weigh:
        JOIN(0x80113F0C, 9);
        shared_level -= mul(emitter->weight(), level) >> 7;  // a level below zero raises it when the weight is positive
        return done();

    out_of_range:
        BLOCK(0x80113F30, 1);
        channel_pair = 0;
        return done();
    }
}

/// Starts the emitter's voice, or hands the resident program its channel_pair; a voice that has ended starts again on
/// the next frame.
Answer play_voice() {
    constexpr Int state{v1}, voice{a0};

    SECTION(0x80113FA4) {
        JOIN(0x80113FA4, 4);
        state = emitter->voice_state();
        if (state == not_started) goto start;
        BLOCK(0x80113FB4, 2);
        voice = emitter->voice_handle();
        if (state == playing) goto call_8007496C;
        BLOCK(0x80113FBC, 2);
        return done();

    start:
        BLOCK(0x80113FC4, 3);
        voice = emitter->voice_handle();
        emitter->voice_state() = playing;
        if (voice) {
            BLOCK(0x80113FD0, 2);
            CALL(resident_80074AF0(voice), 0x80113FD8);
        }
        BLOCK(0x80113FD8, 11);
        CALL(resident_80074590(index == 0 ? emitter_0_code : emitter_1_code, 0, start_third_argument), 0x80114004, 2);
        emitter->voice_handle() = v0;  // this frame's channel_pair is not applied
        return done();

    call_8007496C:
        BLOCK(0x8011400C, 3);
        CALL(resident_8007496C(voice, channel_pair >> 16, channel_pair & 0xFFFF), 0x80114018, 2);
        if (v0 == 0) {
            BLOCK(0x80114020, 2);
            emitter->voice_state() = not_started;
            return done();
        }
        BLOCK(0x80114028, 3);
        return leave_to_callee(resident_80074A38(emitter->voice_handle()), 0x80114034);
    }
}

Answer keep_emitters_playing() {
    constexpr Frame frame{56, 16, s0, s5, ra, fp, s7, s6, s4, s3, s2, s1};
    constexpr Int main_state{v1};

    STORES(0x80113D5C, 0x80113D64, 0x80113D68, 0x80113D6C, 0x80113D70, 0x80113D74, 0x80113D78, 0x80113D7C, 0x80113D80,
           0x80113D84, 0x80113E00, 0x80113E08, 0x80113E10, 0x80113FCC, 0x80114008, 0x80114024);
    ROUTINE(0x80113D58, 16) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        shared_level = shared_level_start;
        if (main_state == Life::update) goto update;
        BLOCK(0x80113D98, 3);
        if (s32(main_state) >= Life::state_2) goto state_2_or_above;
        BLOCK(0x80113DA4, 2);
        if (main_state == Life::set_up) goto set_up;
        BLOCK(0x80113DAC, 2);
        goto finish;
    state_2_or_above:
        BLOCK(0x80113DB4, 3);
        if (s32(main_state) <= state_3) goto call_8007ADD0;
        BLOCK(0x80113DC0, 2);
        goto finish;

    set_up:
        BLOCK(0x80113DC8, 2);
        CALL(resident_800752B4(resident_800752B4_a0), 0x80113DD0, 3);
        index = 0;
        do {
            JOIN(0x80113DDC, 12);
            sound_emitter_table[s16(index)]->voice_state() = not_started;
            sound_emitter_table[s16(index)]->byte_0F() = 0;
        } while (++index < emitter_count);
        BLOCK(0x80113E0C, 2);
        self->main_state() = Life::update;

    update:
        JOIN(0x80113E14, 6);
        fp = progress_800BF870.address, s7 = progress_flags, s6 = 1;
        index = 0;
        do {
            JOIN(0x80113E2C, 10);
            emitter = sound_emitter_table[s16(index)];
            if (progress_800BF873) goto silenced;
            RUN(0x80113E54, 0x80113F30, measure_levels());

            JOIN(0x80113F34, 3);
            if (index != 0) goto emitter_1;
            BLOCK(0x80113F40, 4);
            if (!progress_gate) goto silenced;
            BLOCK(0x80113F50, 6);
            if (u32(step_number - emitter_0_gate_value) < 2) goto gated_in;
            BLOCK(0x80113F68, 2);
            goto silenced;
        emitter_1:
            BLOCK(0x80113F70, 4);
            if (progress_800BFA3C) goto gated_in;
        silenced:
            BLOCK(0x80113F80, 1);
            channel_pair = 0;
        gated_in:
            JOIN(0x80113F84, 4);
            if (object_gate_byte == 1) {
                BLOCK(0x80113F94, 4);
                channel_pair = channel_pair >> 1 & halving_mask;
            }
            RUN(0x80113FA4, 0x80114028, play_voice());
            BLOCK(0x80114034, 5);
        } while (++index < emitter_count);

        BLOCK(0x80114048, 3);
        if ((shared_level >>= 2) < 0) {
            BLOCK(0x80114054, 1);
            shared_level = 0;
        }
        JOIN(0x80114058, 2);
        CALL(resident_80075D24(shared_level), 0x80114060, 2);
        goto finish;

    call_8007ADD0:
        BLOCK(0x80114068, 2);
        CALL(resident_8007ADD0(self), 0x80114070);
    finish:
        BLOCK(0x80114070, 12);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_f, func_80113D58, keep_emitters_playing());
