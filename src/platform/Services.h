#pragma once

namespace VEY::Platform {

class Analytics;
class Calendar;
class Files;
class Host;
class Http;
class Sheets;
class SignIn;
class Store;
struct Device;

// The outside world as the game sees it. All of it is for the main thread, and outlives the game.
struct Services {
    Files& data;
    const Files& assets;
    const Calendar& calendar;
    const Device& device;
    Host& host;
    Http& http;
    SignIn& signIn;
    Store& store;
    Analytics& analytics;
    Sheets& sheets;
};

}  // namespace VEY::Platform
