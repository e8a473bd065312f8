#pragma once

#include "support/FakeDocumentManager.h"
#include "support/GerenciadorDemo.h"
#include "support/TestDatabase.h"

#include <memory>

namespace korva::test {

// The demo data with company 3 talking to the demo's document manager, as
// scripts/run shows them (the manager on a port of its own here).
class DemoEDocBase : public DbTest {
protected:
    void SetUp() override
    {
        // Before the test's connection: a copy of the run's demo database.
        loadDemo();
        DbTest::SetUp();
        m_manager = std::make_unique<FakeDocumentManager>(credenciaisGerenciadorDemo());
        preparaGerenciadorDemo(*m_manager, diaDemo());
        m_manager->start();
        exec(QStringLiteral("UPDATE korva_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 3")
                 .arg(m_manager->port()));
    }

    void TearDown() override
    {
        m_manager.reset();
        DbTest::TearDown();
    }

    std::unique_ptr<FakeDocumentManager> m_manager;
};

} // namespace korva::test
