/* Writes tone_750ms.ogg: a 0.75 s 660 Hz mono tone at 22050 Hz, Ogg Vorbis.
   cc make_ogg.c -o make_ogg -lvorbisenc -lvorbis -logg -lm && ./make_ogg tone_750ms.ogg */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <vorbis/vorbisenc.h>

/* With flush 0 only pages that libogg considers due come out, and the rest stays buffered in os;
   with flush 1 a partly filled page is forced out too. */
static void write_pages(ogg_stream_state* os, FILE* out, int flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(os, &page) : ogg_stream_pageout(os, &page)) {
        fwrite(page.header, 1, page.header_len, out);
        fwrite(page.body, 1, page.body_len, out);
    }
}

int main(int argc, char** argv) {
    const int rate = 22050;
    /* 16537.5 is cut to 16537 frames. */
    const long frames = (long)(0.75 * rate);
    FILE* out = fopen(argv[1], "wb");
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, 0.1f)) return 1;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 12345);
    ogg_packet h, hc, hcode;
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    /* Flushing here makes the first audio packet start on a new page, as Ogg Vorbis requires. */
    write_pages(&os, out, 1);
    long done = 0;
    while (1) {
        /* The 16537 frames go in as sixteen blocks of 1024 and one of 153, after which n is 0. */
        long n = frames - done > 1024 ? 1024 : frames - done;
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, (int)n);
            for (long i = 0; i < n; ++i) {
                long k = done + i;
                /* Ramps the volume over 110 frames, about 5 ms, at both ends so the tone does not
                   click: k = 55 gives 0.5, and the first and last frames give 0. */
                double fade = fmin(1.0, fmin(k / 110.0, (frames - 1 - k) / 110.0));
                buf[0][i] = (float)(0.5 * fade * sin(2 * M_PI * 660 * k / rate));
            }
            vorbis_analysis_wrote(&vd, (int)n);
            done += n;
        } else {
            /* A count of zero tells the encoder that the input has ended, so it can mark its last
               packet with e_o_s. */
            vorbis_analysis_wrote(&vd, 0);
        }
        int eos = 0;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, NULL);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                write_pages(&os, out, 0);
                if (op.e_o_s) eos = 1;
            }
        }
        /* The end-of-stream packet may sit in a partly filled page, so it is flushed before the
           loop is left. */
        if (eos || n == 0) { write_pages(&os, out, 1); if (eos) break; }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    fclose(out);
    return 0;
}
