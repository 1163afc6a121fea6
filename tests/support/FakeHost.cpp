/*
 * Completes the store login inside the call, with the test server's password.
 */
#include "support/FakeHost.h"

#include "app/UserInfo.h"
#include "support/TestServer.h"

void FakeHost::startStoreLogin()
{
    UserInfo::handOverStoreLogin(storeIdentity, TestServer::Password);
}
