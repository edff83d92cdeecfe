#!/usr/bin/python3
"""Links the Android app's manifest and resources with Debian's aapt against the framework's
resources (android-framework-res), the way the app's Gradle build merges them: the package is the
module's namespace (a package attribute in the manifest is an error with the Android Gradle
Plugin 8), the SDK levels are the module's, ${applicationId} is the module's application id, and
the launcher icon comes from the asset build. Then reads the linked manifest back: the package,
the launchable activity, the SDK levels and the provider's authority.

Debian's framework resources are an older API level than the app targets. Attributes newer than
them cannot be linked against them; each is listed in NEWER_ATTRIBUTES with its API level, must
really be missing from the framework's resources (else the list is stale), and is left out of the
linked copy, reported as not checked.

Usage: link_manifest.py ICON_DIR   (the asset build's app-icons folder, with belvia-192.png)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
APP = os.path.join(HERE, "..", "..", "..", "platform", "android")
FRAMEWORK = "/usr/share/android-framework-res/framework-res.apk"
# Manifest attributes of the app that the framework's resources here may not know: API level.
NEWER_ATTRIBUTES = {"enableOnBackInvokedCallback": 33}


def fail(message):
    sys.exit("link_manifest: " + message)


def aapt(*args):
    run = subprocess.run(["aapt", *args], capture_output=True, text=True)
    if run.returncode != 0:
        fail("aapt %s failed:\n%s%s" % (args[0], run.stdout, run.stderr))
    return run.stdout


def module_settings():
    """namespace, applicationId, minSdk, targetSdk and compileSdk of app/build.gradle.kts."""
    path = os.path.join(APP, "app", "build.gradle.kts")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    settings = {}
    for name, pattern in (("namespace", r'"([\w.]+)"'), ("applicationId", r'"([\w.]+)"'),
                          ("minSdk", r"(\d+)"), ("targetSdk", r"(\d+)"), ("compileSdk", r"(\d+)")):
        found = re.findall(r"^\s*%s\s*=\s*%s\s*$" % (name, pattern), text, re.M)
        if len(found) != 1:
            fail("%s: expected one '%s = ...', found %d" % (path, name, len(found)))
        settings[name] = found[0]
    return settings


def framework_api():
    found = re.search(r"sdkVersion:'(\d+)'", aapt("dump", "badging", FRAMEWORK))
    if not found:
        fail("%s names no SDK version" % FRAMEWORK)
    return int(found.group(1))


def merged_manifest(settings, framework_level):
    """The manifest as the build merges it, less the attributes the framework cannot check."""
    with open(os.path.join(APP, "AndroidManifest.xml"), encoding="utf-8") as f:
        text = f.read()
    if re.search(r"<manifest\b[^>]*\spackage=", text):
        fail("AndroidManifest.xml sets package=: the module's namespace is the package")
    text = text.replace("${applicationId}", settings["applicationId"])
    left = re.findall(r"\$\{\w+\}", text)
    if left:
        fail("AndroidManifest.xml: placeholders the build does not fill in: %s" % left)
    uses_sdk = '\n    <uses-sdk android:minSdkVersion="%s" android:targetSdkVersion="%s" />' % (
        settings["minSdk"], settings["targetSdk"])
    text, n = re.subn(r"(<manifest\b[^>]*)>",
                      r'\1 package="%s">%s' % (settings["namespace"], uses_sdk), text, count=1)
    if n != 1:
        fail("AndroidManifest.xml has no <manifest> element")
    known = set(re.findall(r"android:attr/(\w+):", aapt("dump", "resources", FRAMEWORK)))
    unchecked = []
    for name, level in sorted(NEWER_ATTRIBUTES.items()):
        if name in known:
            fail("the framework's resources know android:%s: link it (drop it from the list)"
                 % name)
        text, n = re.subn(r'\s+android:%s="[^"]*"' % name, "", text)
        if n:
            unchecked.append("android:%s (API %d)" % (name, level))
    if unchecked:
        print("not checked against the framework's API %d resources: %s"
              % (framework_level, ", ".join(unchecked)))
    return text


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: link_manifest.py ICON_DIR")
    icon = os.path.join(sys.argv[1], "belvia-192.png")
    if not os.path.isfile(icon):
        fail("%s is missing (the asset build draws it)" % icon)
    settings = module_settings()
    level = framework_api()
    with tempfile.TemporaryDirectory() as work:
        manifest = os.path.join(work, "AndroidManifest.xml")
        with open(manifest, "w", encoding="utf-8") as f:
            f.write(merged_manifest(settings, level))
        res = os.path.join(work, "res")
        shutil.copytree(os.path.join(APP, "res"), res)
        os.makedirs(os.path.join(res, "mipmap-xxxhdpi"))
        shutil.copy(icon, os.path.join(res, "mipmap-xxxhdpi", "ic_launcher.png"))
        linked = os.path.join(work, "app.ap_")
        aapt("package", "-f", "-M", manifest, "-S", res, "-I", FRAMEWORK, "-F", linked)
        badging = aapt("dump", "badging", linked)
        tree = aapt("dump", "xmltree", linked, "AndroidManifest.xml")

    wanted = [
        "package: name='%s'" % settings["applicationId"],
        "sdkVersion:'%s'" % settings["minSdk"],
        "targetSdkVersion:'%s'" % settings["targetSdk"],
        "launchable-activity: name='%s.AppActivity'" % settings["namespace"],
        "application-label:'Belvia'",
    ]
    for line in wanted:
        if line not in badging:
            fail("the linked manifest lacks %s:\n%s" % (line, badging))
    authority = '"%s.files"' % settings["applicationId"]
    if "android:authorities" not in tree or authority not in tree:
        fail("the provider's authority is not %s:\n%s" % (authority, tree))
    print("linked against framework-res API %d: %s; provider %s"
          % (level, "; ".join(wanted), authority))


if __name__ == "__main__":
    main()
