"""What a recipe can make. Every conversion is cached under a digest of its input."""

import hashlib
import io
import os
import posixpath
import subprocess
import tempfile
from pathlib import Path

SAMPLE_RATE = 44100


def digest(*parts):
    hasher = hashlib.sha256()
    for part in parts:
        hasher.update(hashlib.sha256(part if isinstance(part, bytes) else str(part).encode()).digest())
    return hasher.hexdigest()[:32]


def run(*command, stdin=b""):
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode()}")
    return result.stdout


def encode(image, kind, **options):
    stream = io.BytesIO()
    image.save(stream, kind, **options)
    return stream.getvalue()


class Cache:
    """A folder of finished files, which several builds may share."""

    def __init__(self, folder):
        self.folder = folder
        folder.mkdir(parents=True, exist_ok=True)

    def path(self, entry):
        return self.folder / entry

    def store(self, entry, data):
        partial = self.path(f"{entry}.{os.getpid()}")
        partial.write_bytes(data)
        partial.replace(self.path(entry))

    def entry(self, inputs, convert):
        entry = digest(*inputs)
        if not self.path(entry).exists():
            self.store(entry, convert())
        return entry


class Outputs:
    """Names are relative to the recipe's folder, or to the assets folder when they begin with "/".

    A picture is an SVG text or a Pillow image. The methods add the file's extension.
    """

    def __init__(self, folder, cache, mkfont):
        self.files = {}
        self._folder = folder.as_posix()
        self._cache = cache
        self._mkfont = mkfont

    def render(self, picture):
        """The picture as an RGBA image, for a recipe that goes on working with its pixels."""
        from PIL import Image  # Not at the top: a build with nothing to do should not pay for it.

        if not isinstance(picture, str):
            return picture.convert("RGBA")
        entry = self._cache.entry(["svg", picture], lambda: run("rsvg-convert", stdin=picture.encode()))
        return Image.open(self._cache.path(entry)).convert("RGBA")

    def png(self, name, picture):
        self._add_image(f"{name}.png", self.render(picture), lambda image: encode(image, "PNG"))

    def cutout(self, name, picture):
        """A PNG of only the painted part of the picture. Returns its (left, top, right, bottom)."""
        image = self.render(picture)
        box = image.getchannel("A").point(lambda alpha: alpha > 2 and 255).getbbox()
        self.png(name, image.crop(box))
        return box

    def jpg(self, name, picture):
        """A JPEG, with a mask beside it when the picture is not opaque."""
        image = self.render(picture)
        self._add_image(
            f"{name}.jpg", image.convert("RGB"), lambda rgb: encode(rgb, "JPEG", quality=92, subsampling=0)
        )
        if image.getchannel("A").getextrema()[0] < 255:
            self._add_image(f"{name}.mask.png", image.getchannel("A"), lambda alpha: encode(alpha, "PNG"))

    def jp2(self, name, picture):
        def convert(image):
            with tempfile.TemporaryDirectory() as folder:
                image.save(f"{folder}/in.ppm")
                run("opj_compress", "-i", f"{folder}/in.ppm", "-o", f"{folder}/out.jp2", "-I", "-r", 12)
                return Path(folder, "out.jp2").read_bytes()

        self._add_image(f"{name}.jp2", self.render(picture).convert("RGB"), convert)

    def ogg(self, name, samples):
        """Samples are a NumPy array from -1 to 1, with two columns for stereo."""
        raw = samples.astype("<f4").tobytes()
        form = ["-t", "f32", "-r", SAMPLE_RATE, "-c", samples.ndim]
        self._add(
            f"{name}.ogg", [raw], lambda: run("sox", "-R", *form, "-", "-t", "ogg", "-C", 3, "-", stdin=raw)
        )

    def movie(self, name, frames, rate, samples, quality=2):
        """An SWF video of Pillow images, with stereo samples as its sound.

        The quality goes from 2, the best, to 31. There is one key frame, as nobody seeks in a cut-scene.
        """
        pixels = b"".join(frame.convert("RGB").tobytes() for frame in frames)
        sound = samples.astype("<f4").tobytes()

        def convert():
            with tempfile.TemporaryDirectory() as folder:
                Path(folder, "sound").write_bytes(sound)
                run(
                    "ffmpeg",
                    "-f",
                    "rawvideo",
                    "-pix_fmt",
                    "rgb24",
                    "-s",
                    "%dx%d" % frames[0].size,
                    "-r",
                    rate,
                    "-i",
                    "-",
                    "-f",
                    "f32le",
                    "-ar",
                    SAMPLE_RATE,
                    "-ac",
                    2,
                    "-i",
                    f"{folder}/sound",
                    "-c:v",
                    "flv1",
                    "-q:v",
                    quality,
                    "-g",
                    len(frames),
                    "-c:a",
                    "libmp3lame",
                    "-b:a",
                    "96k",
                    f"{folder}/out.swf",
                    stdin=pixels,
                )
                return Path(folder, "out.swf").read_bytes()

        self._add(f"{name}.swf", [pixels, rate, sound, quality], convert)

    def font(self, name, face):
        """A vector font made from the path of an installed one."""

        def convert():
            with tempfile.TemporaryDirectory() as folder:
                run(self._mkfont, face, f"{folder}/out.mvec")
                return Path(folder, "out.mvec").read_bytes()

        self._add(f"{name}.mvec", [face, self._mkfont.read_bytes()], convert)

    def text(self, file_name, text):
        self._add(file_name, [text], text.encode)

    def _add_image(self, file_name, image, convert):
        self._add(file_name, [image.mode, image.size, image.tobytes()], lambda: convert(image))

    def _add(self, file_name, inputs, convert):
        name = posixpath.normpath(posixpath.join("/", self._folder, file_name)).lstrip("/")
        self.files[name] = self._cache.entry([posixpath.splitext(name)[1], *inputs], convert)
