// What this build's sequence routine needs: its buffers, its frames and the location command.
#include "flow/variant/variant_record.h"
#include "game/packets.h"

namespace flow_variant {
namespace {

struct StreamFrameRecord : Record {
    TABLE(Address, buffer_a, 0x00)
    FIELD(u32, buffer_a_index, 0x08)
    TABLE(Address, buffer_b, 0x0C)
    FIELD(u32, buffer_b_index, 0x14)
    ARRAY(VramRect, screen_rect, 0x18)
    FIELD(u32, screen_rect_index, 0x28)
    NESTED(VramRect, slice_rect, 0x2C)
    FIELD(u32, frame_busy, 0x34)
};

struct StreamEntry : Record {
    static constexpr u32 size = 12;
    FIELD(Address, base, 4)
};

struct FrameHeader : Record {
    FIELD(u32, number, 0x08)
    FIELD(u16, width, 0x10)
    FIELD(u16, height, 0x12)
};

constexpr u32 buffer_a_spacing = 0xA000, buffer_b_spacing = 0x2000;
constexpr int slice_width = 16, most_polls = 2000;
constexpr int first_slice_height = 240;  // until the first frame's height replaces it
constexpr int stream_ending = 7;         // ends the sequence routine's run
constexpr int cd_set_location = 2, argument_1C0 = 0x1C0;

constexpr Array<StreamEntry> stream_table{0x80107718};

/// Lays out the buffers and starts the slice at the screen rectangle that screen_rect_index selects. The second
/// rectangle's y comes on the caller's stack, and is read where it is stored.
void lay_out(Ptr<StreamFrameRecord> record, s16 first_x, s16 first_y, s16 second_x, Local<u32> second_y) {
    const Address base = stream_table[variant_record->stream_number()]->base();
    record->buffer_a_index() = 0;
    record->buffer_b_index() = 0;
    record->screen_rect(0)->x() = first_x;
    record->screen_rect(0)->y() = first_y;
    record->screen_rect(1)->x() = second_x;
    record->frame_busy() = false;
    record->screen_rect(1)->y() = s16(u32(second_y));

    record->buffer_a()[0] = base;
    const s32 index = record->screen_rect_index() = 1 - current_buffer_index;
    record->buffer_a()[1] = base + buffer_a_spacing;
    record->buffer_b()[0] = base + 2 * buffer_a_spacing;
    record->buffer_b()[1] = base + 2 * buffer_a_spacing + buffer_b_spacing;

    record->slice_rect()->x() = record->screen_rect(index)->x();
    record->slice_rect()->y() = record->screen_rect(index)->y();
    record->slice_rect()->width() = slice_width;
    record->slice_rect()->height() = first_slice_height;
}

Answer set_up_stream() {
    constexpr Ref<StreamFrameRecord> record{a0};
    constexpr Local<u32> second_y{16};

    ROUTINE(0x80107400, 47) {
        lay_out(record, a1, a2, a3, second_y);
        return ret();
    }
}

void take_frame_size(Ptr<StreamFrameRecord> record, Ptr<FrameHeader> header) {
    const u16 width = header->width();
    record->screen_rect(1)->width() = width;
    record->screen_rect(0)->width() = width;
    const u16 height = header->height();
    record->screen_rect(1)->height() = height;
    record->screen_rect(0)->height() = height;
    record->slice_rect()->height() = height;
}

/// Answers the address of the next frame's data, or 0 if none comes. A frame at the limit ends the sequence.
Answer fetch_frame() {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr Local<Address> data{16};
    constexpr Local<Ptr<FrameHeader>> header{20};
    constexpr Ref<StreamFrameRecord> record{s1};
    constexpr Var<u32> frame_limit{s2};
    constexpr Int polls_left{s0}, not_ready{v0}, result{v0};

    ROUTINE(0x801075F8, 9) {
        frame.open();
        record = a0;
        frame_limit = a1;
        polls_left = most_polls;
        do {
            JOIN(0x8010761C, 2);
            CALL(resident_8008D030(data.address(), header.address()), 0x80107624, 2);
            if (!not_ready) goto arrived;
            BLOCK(0x8010762C, 2);
        } while (--polls_left != 0);
        BLOCK(0x80107634, 2);
        result = 0;
        goto finish;

    arrived:
        BLOCK(0x8010763C, 7);
        if (header->number() >= frame_limit) {
            BLOCK(0x80107658, 3);
            variant_record->step() = stream_ending;
        }
        JOIN(0x80107664, 13);
        take_frame_size(record, header);
        result = data;
    finish:
        JOIN(0x80107698, 6);
        return frame.ret();
    }
}

/// Issues the location command and then resident_8008CC30, for as long as it takes both to accept in a row.
Answer locate_and_call_8008CC30() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int location{s0}, accepted{v0};

    ROUTINE(0x801076B0, 6) {
        frame.open();
        location = a0;
        do {
            JOIN(0x801076C8, 1);
            do {
                JOIN(0x801076CC, 3);
                CALL(resident_cd_command(cd_set_location, location, 0), 0x801076D8, 2);
            } while (!accepted);
            BLOCK(0x801076E0, 2);
            CALL(resident_8008CC30(argument_1C0), 0x801076E8, 2);
        } while (!accepted);
        BLOCK(0x801076F0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace flow_variant

BODY(flow_variant, func_80107400, set_up_stream());
BODY(flow_variant, func_801075F8, fetch_frame());
BODY(flow_variant, func_801076B0, locate_and_call_8008CC30());
BODY(stage_k, func_80112D98,
     flow_variant::locate_and_call_8008CC30());  // the same code: stage K's CD read start
