#pragma once

// Seeded data of the boleto-service tests: one company, one client, and a
// bank, agency and account per bank code, each account with agency 1234-5,
// account 67890-1, beneficiary code 7654321-8 and agreement 1234567 (the
// inputs of the engine's bank tables), unless a test changes them.
#include "support/TestDatabase.h"

#include <QString>

namespace korva::test {

inline QString dadosBoleto();

// A suite on the boleto data: its database is seeded once, with the shared
// data and the suite's own (Suite::dados()), and keeps the rows from its
// first test on.
template <class Suite>
class SuiteBoleto : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        static bool feito = false;
        if (feito)
            return;
        feito = true;
        exec(dadosBoleto() + Suite::dados());
    }
};

inline QString dadosBoleto()
{
    QString s = QStringLiteral(R"sql(
INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf) VALUES (1, 'DOURADOS', 'MS'), (2, 'PONTA PORÃ', 'MS');
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79800000', 1), ('79900-000', 2);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, endereco, numero, bairro, cidade, uf, cep, cgc)
VALUES (1, 'FRIGORÍFICO KORVA LTDA', 'RODOVIA BR 163 KM', '12', 'DISTRITO INDUSTRIAL', 'DOURADOS', 'MS',
        '79800000', '11.222.333/0001-81');
INSERT INTO korva_ven.parametros (codigo_empresa, desconto_abatimento_boleto) VALUES (1, 0);
INSERT INTO korva_fin.parametros (codigo_empresa, imprime_comprovante_entrega) VALUES (1, 1);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cep)
VALUES (10, 'Açougue São José', '12.345.678/0001-95', 'J', 'Rua das Flores', '45', 'Centro', '79900-000');
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_carteira, cobranca_registrada, multa)
VALUES (1, 'COBRANÇA REGISTRADA', 'CO', '109', NULL, 2), (2, 'COBRANÇA SEM REGISTRO', 'CO', '109', 0, 2);
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, codigo_cliente, codigo_representante)
VALUES (700, 1, 9001, 10, 55);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_pedido, codigo_cliente)
VALUES (100, 1, 5501, 700, 10);
)sql");
    // Banks, their agency and default account; the correspondents 707 and 320
    // with an agency of their own.
    struct Banco {
        int codigo;
        const char* agencia;
        const char* local;
    };
    const Banco bancos[] = {{1, "1234", nullptr},   {33, "1234", nullptr},  {104, "1234", nullptr}, {107, "1234", nullptr},
                            {237, "1234", "PAGÁVEL EM QUALQUER AGÊNCIA BRADESCO"},
                            {320, "45", nullptr},   {341, "1234", nullptr}, {399, "1234", nullptr}, {453, "1234", nullptr},
                            {707, "0001", "PAGÁVEL NO DAYCOVAL"},
                            {741, "1234", nullptr}, {756, "1234", nullptr}};
    for (const Banco& b : bancos) {
        const QString c = QString::number(b.codigo);
        const QString local = b.local ? u'\'' + QString::fromUtf8(b.local) + u'\'' : QStringLiteral("NULL");
        s += QStringLiteral(
                 "INSERT INTO korva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, local_pagamento) "
                 "VALUES (%1, 'BANCO %1', 'C', %2);\n"
                 "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome) "
                 "VALUES (%1, %1, '%3', '5', 'AGÊNCIA %1');\n"
                 "INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, "
                 "digito, nome, codigo_empresa, codigo_cedente, digito_cedente, codigo_empresa_banco) "
                 "VALUES (%1 * 10, %1, '67890', '1', 'CONTA %1', 1, '7654321', '8', '1234567');\n"
                 "UPDATE korva_fin.banco SET sequencial_conta_corrente = %1 * 10 WHERE codigo_banco = %1;\n")
                 .arg(c, local, QString::fromLatin1(b.agencia));
    }
    return s;
}

// Another account of a bank, with its own beneficiary code.
inline QString contaBoleto(int sequencial, int banco, const QString& codigoCedente)
{
    return QStringLiteral("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                          "numero_conta, digito, nome, codigo_empresa, codigo_cedente, digito_cedente, "
                          "codigo_empresa_banco) VALUES (%1, %2, '67890', '1', 'CONTA %1', 1, '%3', '8', '1234567');\n")
        .arg(sequencial)
        .arg(banco)
        .arg(codigoCedente);
}

// A title of 150,00 due 10/03/2024 of species 1 with the nosso número
// 12345678, fine 2% and daily interest 0,10, linked to invoice 5501; extra
// names more columns and valores their values.
inline QString tituloBoleto(int sequencial, int banco, const QString& extra = {}, const QString& valores = {},
                            int especie = 1, const QString& nossoNumero = QStringLiteral("'12345678'"))
{
    return QStringLiteral(
               "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_banco, id_especie_cobranca, "
               "codigo_empresa, codigo_empresa_local, codigo_cliente, numero_titulo, valor, data_emissao, "
               "data_vencimento, multa, mora_diaria, numero_titulo_banco%3) VALUES (%1, %2, %5, 1, 1, 10, '5501/1', "
               "150, '2024-02-10', '2024-03-10', 2, 0.10, %6%4);\n"
               "INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, "
               "sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida) VALUES (%1, %1, 700, 100);\n")
        .arg(sequencial)
        .arg(banco)
        .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra,
             valores.isEmpty() ? QString() : QStringLiteral(", ") + valores)
        .arg(especie)
        .arg(nossoNumero);
}

} // namespace korva::test
