// The plugin every module of the app uses: the Android Gradle Plugin 8 (Gradle 8.11.1 or later
// 8.x, JDK 17), which knows API 36.
plugins {
    id("com.android.application") version "8.10.1" apply false
}
