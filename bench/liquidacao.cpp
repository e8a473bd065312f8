// The settlement screen: one customer's 200 open titles listed with their
// fine, interest and updated value, in a database of 10,000 open titles and
// in one of 100,000 (the cost must follow the titles listed: goal <= 1.5x,
// plans printed); and the statements a bank settlement sends for 500 work
// rows against 50 (goal <= 10x). Non-zero when a goal is missed.
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/liquidacao/RecebimentoBanco.h"
#include "support/TestDatabase.h"
#include "ui/Dialogs.h"

#include "Escala.h"
#include "TitulosAbertos.h"

#include <cstdio>
#include <cstdlib>

using namespace korva;

namespace {

constexpr int kDoCliente = 200;

// The settlement's messages printed, not shown (no application here): a
// warning or an error ends the benchmark, a question is answered Yes.
class Respostas : public ui::Dialogs {
public:
    int message(const QString& text, ui::MsgType type, int buttons, const QString&, int) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        if (type == ui::MsgType::Warning || type == ui::MsgType::Error)
            std::exit(2);
        return (buttons & ui::Yes) ? ui::Yes : ui::Ok;
    }
    bool inputQuery(const QString&, const QString&, QString&) override { return false; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString directory(const QString&, const QString&) override { return {}; }
    bool printSetup(const QString&, int&) override { return false; }
    int showModal(QWidget*) override { return ui::Cancel; }
};
const QDateTime kBase(QDate(2026, 12, 16), QTime(0, 0));
const QString kFiltro = QStringLiteral(
    "AND CODIGO_CLIENTE = :codigo AND TO_CHAR(Data_Vencimento, 'MM') ="
    " DECODE(:MES::varchar, '00', TO_CHAR(Data_Vencimento, 'MM'), :MES::varchar) ");

// Company 1's open titles, customer 1's the first kDoCliente of them; some
// overdue, so fine and interest are computed.
struct Base : bench::BaseDeTeste {
    explicit Base(int titulos) : BaseDeTeste(carga(titulos)) {}

    static QString carga(int titulos)
    {
        return bench::recebimentosDaEmpresa()
             + QStringLiteral(R"sql(
            INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Banco', 'B', 1);
            INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                                  sequencial_especie_titulo, numero_titulo, data_emissao, data_vencimento,
                                                  valor, valor_recebido, codigo_indice, multa, mora_diaria)
            SELECT g, 1, 1, CASE WHEN g <= %1 THEN 1 ELSE 2 + g % 499 END, 1, 'T-' || g, TIMESTAMP '2026-11-01',
                   TIMESTAMP '2026-12-01' + (g % 60) * INTERVAL '1 day', 100 + g % 900, 0, 1, 2, 0.1
              FROM generate_series(1, %2) g;
            ANALYZE;
        )sql")
                   .arg(kDoCliente)
                   .arg(titulos);
    }

    void bind(db::Query& q)
    {
        q.setSession(&session);
        q.setSql(SqlTitulosAbertos() + kFiltro);
        q.paramByName(QStringLiteral("DATA_BASE")).setAsDateTime(kBase);
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(0);
        q.paramByName(QStringLiteral("LOCAL")).setAsFloat(1);
        q.paramByName(QStringLiteral("codigo")).setAsFloat(1);
        q.paramByName(QStringLiteral("MES")).setAsString(QStringLiteral("00"));
    }

    // Statements of one bank settlement of n work rows (rolled back after).
    quint64 comandos(int n)
    {
        session.startTransaction();
        db::Params p;
        p.add(QStringLiteral("n")).setAsInteger(n);
        // As the list puts them: each row carries the open value the list showed.
        session.exec(QStringLiteral("INSERT INTO work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre,"
                                    " sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1,"
                                    " acrescimo2, desconto1, desconto2, data, valor_aberto)"
                                    " SELECT 1, 1, g, 1, 100 + g % 900, 100 + g % 900, 0, 0, 0, 0, TIMESTAMP '2026-12-16',"
                                    "        korva_fin.pkg_titulo_receber__valor_aberto(g, '9999-12-31'::timestamp)"
                                    "   FROM generate_series(1000, 999 + :n::int) g"),
                     p);
        MovimentoRecebimento m;
        m.conta = 1;
        m.data = kBase.date();
        m.historico = QStringLiteral("1");
        m.especie = QStringLiteral("CRE");
        m.documento = QStringLiteral("DIVERSOS");
        m.empresa = 1;
        db::Query movimento;
        movimento.setSession(&session);
        PreparaMovimento(movimento);
        movimento.paramByName(QStringLiteral("sequencial_movimento_bancario")).clear();
        movimento.open();
        const quint64 antes = session.statementsSent();
        GravaRecebimentoBanco(session, movimento, m);
        const quint64 enviados = session.statementsSent() - antes;
        session.rollback();
        return enviados;
    }
};

// The statements of a bank settlement of 500 work rows against 50, printed
// with their goal; 1 when missed.
int comandosDaBaixa()
{
    Base& pequena = bench::base<Base, 10000>();
    const quint64 de50 = pequena.comandos(50), de500 = pequena.comandos(500);
    const double ratio = de50 ? double(de500) / double(de50) : 0;
    const bool met = de50 && ratio <= 10;
    std::printf("\nstatements of a bank settlement, 500 against 50 titles: %llu / %llu = %.2fx (goal <= 10x) %s\n",
                static_cast<unsigned long long>(de500), static_cast<unsigned long long>(de50), ratio,
                met ? "ok" : "MISSED");
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    Respostas respostas;
    ui::Dialogs::setInstance(&respostas);
    const int falhas = bench::comparaListas<Base, 10000, 100000>(
        argc, argv,
        {.pequena = {"BM_Cliente10k", "Plan with 10,000 open titles:"},
         .grande = {"BM_Cliente100k", "Plan with 100,000 open titles:"},
         .oQue = "one customer's open titles, 100,000 against 10,000 open titles",
         .depois = comandosDaBaixa},
        kDoCliente, "the customer's open titles were not all listed");
    ui::Dialogs::setInstance(nullptr);
    return falhas;
}
