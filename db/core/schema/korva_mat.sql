-- Registrations of outside services and their operations.
CREATE TABLE korva_mat.integracao_api (
  id_integracao_api numeric PRIMARY KEY,
  nome              varchar(100) NOT NULL,
  url               varchar(500),
  usuario           varchar(100),
  senha             varchar(200),
  token             varchar(4000),
  validade_token    timestamp(0) without time zone
);

CREATE TABLE korva_mat.integracao_recurso (
  id_integracao_recurso numeric PRIMARY KEY,
  id_integracao_api     numeric NOT NULL REFERENCES korva_mat.integracao_api,
  nome_recurso          varchar(100) NOT NULL,
  recurso               varchar(500),
  -- The company the resource serves: the service's secrets reach only users of it.
  codigo_empresa        numeric
);
CREATE INDEX integracao_recurso_api ON korva_mat.integracao_recurso (id_integracao_api);

-- Outbound invoices.
CREATE TABLE korva_mat.nota_saida (
  sequencial_nota_saida numeric PRIMARY KEY,
  id_nota_fiscal        numeric REFERENCES korva_nfe.nota_fiscal
);

-- Inbound (supplier) invoices and their items, with each item's share of the
-- invoice's discount and accessory expenses.
CREATE TABLE korva_mat.nota_entrada (
  sequencial_nota_entrada numeric PRIMARY KEY,
  codigo_indice           numeric,
  total_produtos          numeric(15,2),
  valor_servico           numeric(15,2)
);

CREATE TABLE korva_mat.item_entrada (
  sequencial_item_entrada numeric PRIMARY KEY,
  sequencial_nota_entrada numeric NOT NULL REFERENCES korva_mat.nota_entrada,
  valor_total             numeric(15,2),
  desconto_nota           numeric(15,2),
  despesas_acessorias     numeric(15,2)
);
CREATE INDEX item_entrada_nota ON korva_mat.item_entrada (sequencial_nota_entrada, valor_total DESC, sequencial_item_entrada);

-- ---- Load-list billing ----
-- ORIGEM 'A' invoices of the invoicing run, 'M' manual ones.
ALTER TABLE korva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_empresa                numeric,
  ADD COLUMN IF NOT EXISTS sequencial_pedido             numeric,
  ADD COLUMN IF NOT EXISTS sq_pedido_remessa_conta_ordem numeric,
  ADD COLUMN IF NOT EXISTS sequencial_romaneio           numeric,
  ADD COLUMN IF NOT EXISTS origem                        varchar(1),
  ADD COLUMN IF NOT EXISTS situacao                      varchar(1),
  ADD COLUMN IF NOT EXISTS numero_nota                   numeric,
  ADD COLUMN IF NOT EXISTS serie                         varchar(3),
  ADD COLUMN IF NOT EXISTS especie                       varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_modelo_documento       numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente                numeric,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric,
  ADD COLUMN IF NOT EXISTS data_emissao                  timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_saida                    timestamp(0) without time zone;
CREATE INDEX nota_saida_empresa_data ON korva_mat.nota_saida (codigo_empresa, data_saida);
CREATE INDEX nota_saida_pedido ON korva_mat.nota_saida ((coalesce(sq_pedido_remessa_conta_ordem, sequencial_pedido)));
CREATE INDEX nota_saida_romaneio ON korva_mat.nota_saida (sequencial_romaneio);

ALTER TABLE korva_mat.item_nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida       numeric;
CREATE INDEX IF NOT EXISTS item_nota_saida_nota ON korva_mat.item_nota_saida (sequencial_nota_saida);

-- Return invoices of outbound invoices.
CREATE TABLE korva_mat.nota_devolucao (
  sequencial_nota_devolucao numeric PRIMARY KEY,
  sequencial_nota_saida     numeric NOT NULL REFERENCES korva_mat.nota_saida
);
CREATE INDEX nota_devolucao_nota ON korva_mat.nota_devolucao (sequencial_nota_saida);

ALTER TABLE korva_mat.material ADD COLUMN IF NOT EXISTS id_tipo_item_efd numeric;

ALTER TABLE korva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS numero_nota  numeric,
  ADD COLUMN IF NOT EXISTS data_entrada timestamp(0) without time zone;

-- ---- Invoicing run ----
-- NOTA_SAIDA is the invoice's number, highest + 1 per company, species and
-- series (korva_mat.proximo_numero_nota_saida).
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_saida;
ALTER TABLE korva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS nota_saida                  numeric,
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric,
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric,
  ADD COLUMN IF NOT EXISTS sequencial_pedido_faturado  numeric,
  ADD COLUMN IF NOT EXISTS total_produtos              numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS peso_liquido                numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_bruto                  numeric(15,3);
CREATE INDEX IF NOT EXISTS nota_saida_numero ON korva_mat.nota_saida (codigo_empresa, especie, serie, nota_saida);

-- Items of an outbound invoice and the lots they were drawn from.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_item_saida_produto;
CREATE TABLE IF NOT EXISTS korva_mat.item_saida_produto (
  sequencial_item_saida_produto numeric PRIMARY KEY,
  sequencial_nota_saida         numeric NOT NULL REFERENCES korva_mat.nota_saida,
  sequencial_item_pedido        numeric,
  sequencial_produto            numeric,
  quantidade                    numeric(15,3),
  peso_liquido                  numeric(15,3),
  peso_bruto                    numeric(15,3),
  valor_unitario                numeric(15,4),
  valor_total                   numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_saida_produto_nota ON korva_mat.item_saida_produto (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_item_saida_produto_lote;
CREATE TABLE IF NOT EXISTS korva_mat.item_saida_produto_lote (
  id_item_saida_produto_lote    numeric PRIMARY KEY,
  sequencial_item_saida_produto numeric NOT NULL REFERENCES korva_mat.item_saida_produto,
  id_item_pedido_lote           numeric,
  numero_lote                   varchar(30),
  quantidade                    numeric(15,3),
  peso                          numeric(15,3)
);
CREATE INDEX IF NOT EXISTS item_saida_produto_lote_item ON korva_mat.item_saida_produto_lote (sequencial_item_saida_produto);

-- NF-e text files already written for an invoice.
CREATE TABLE IF NOT EXISTS korva_mat.arquivo_texto_nfe (
  id_arquivo_texto_nfe numeric PRIMARY KEY
);
ALTER TABLE korva_mat.arquivo_texto_nfe ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
CREATE INDEX IF NOT EXISTS arquivo_texto_nfe_nota ON korva_mat.arquivo_texto_nfe (sequencial_nota_saida);

-- Integration console: the service path and last outcome of a resource, and
-- one log row per call.
ALTER TABLE korva_mat.integracao_api
  ADD COLUMN IF NOT EXISTS dominio varchar(100);
ALTER TABLE korva_mat.integracao_recurso
  ADD COLUMN IF NOT EXISTS stored_procedure    varchar(500),
  ADD COLUMN IF NOT EXISTS frequencia          numeric,
  ADD COLUMN IF NOT EXISTS id_job              numeric,
  ADD COLUMN IF NOT EXISTS resolve_automatico  numeric(1),
  ADD COLUMN IF NOT EXISTS ponteiro_integracao varchar(30),
  ADD COLUMN IF NOT EXISTS ultima_mensagem     varchar(200);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_integracao_log;
CREATE TABLE IF NOT EXISTS korva_mat.integracao_log (
  id_integracao_log     numeric PRIMARY KEY,
  id_integracao_recurso numeric REFERENCES korva_mat.integracao_recurso,
  timestamp_log         varchar(30),
  identificador         varchar(200),
  chave                 varchar(200),
  situacao              varchar(200),
  json_envio            text,
  json_retorno          text,
  mensagem_retorno      text,
  resolve_integracao    numeric(1),
  id_resolve_integracao numeric,
  campo1                varchar(200),
  data_criacao_log      timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS integracao_log_pendente
  ON korva_mat.integracao_log (id_integracao_recurso, identificador, chave) WHERE resolve_integracao = 1;
-- The load integration's writer looks a key's pending row up without its identificador.
CREATE INDEX IF NOT EXISTS integracao_log_pendente_chave
  ON korva_mat.integracao_log (id_integracao_recurso, chave) WHERE resolve_integracao = 1;

-- The inbound items' retained ICMS-ST and their company.
ALTER TABLE korva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE korva_mat.item_entrada
  ADD COLUMN IF NOT EXISTS codigo_material             numeric,
  ADD COLUMN IF NOT EXISTS quantidade                  numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido        numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido numeric(15,2);
CREATE INDEX IF NOT EXISTS item_entrada_material ON korva_mat.item_entrada (codigo_material);
-- The marchant distribution an invoice was made for.
ALTER TABLE korva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS id_distribuicao_marchant numeric;
-- The region of a state, matched with the ICMS groups' destination.
ALTER TABLE korva_mat.estado
  ADD COLUMN IF NOT EXISTS codigo_regiao_uf varchar(10);

-- ---- Invoiced-documents list and outbound layouts ----
ALTER TABLE korva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS codigo_fornecedor          numeric,
  ADD COLUMN IF NOT EXISTS observacoes                varchar(2000),
  ADD COLUMN IF NOT EXISTS desconto                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete                      numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias        numeric(15,2),
  ADD COLUMN IF NOT EXISTS observacoes_livros_fiscais varchar(2000),
  ADD COLUMN IF NOT EXISTS observacoes_corpo          varchar(2000),
  ADD COLUMN IF NOT EXISTS observacoes_adicionais     varchar(2000),
  ADD COLUMN IF NOT EXISTS quantidade_volumes         numeric,
  ADD COLUMN IF NOT EXISTS especie_volumes            varchar(30),
  ADD COLUMN IF NOT EXISTS marca                      varchar(30),
  ADD COLUMN IF NOT EXISTS prorrogacao_vencimento     numeric,
  ADD COLUMN IF NOT EXISTS desconto_valor             numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_frete           numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_frete                 varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_lancamento      numeric,
  ADD COLUMN IF NOT EXISTS selo_fiscal                varchar(20),
  ADD COLUMN IF NOT EXISTS aliquota_frete             numeric(7,2),
  ADD COLUMN IF NOT EXISTS selo_fiscal_numero         varchar(10),
  ADD COLUMN IF NOT EXISTS selo_fiscal_digito         varchar(2),
  ADD COLUMN IF NOT EXISTS selo_fiscal_serie          varchar(5);
ALTER TABLE korva_mat.item_saida_produto
  ADD COLUMN IF NOT EXISTS desconto              numeric(7,2),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(5);
-- The item's IPI, as the invoice's taxes left it.
ALTER TABLE korva_mat.item_saida_produto
  ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,2),
  ADD COLUMN IF NOT EXISTS valor_ipi    numeric(15,2);
ALTER TABLE korva_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS descricao varchar(100);
-- The last form number printed per company (read under an exclusive lock).
CREATE TABLE IF NOT EXISTS korva_mat.nota_saida_sequencia (
  codigo_empresa numeric PRIMARY KEY,
  sequencia_nota numeric NOT NULL
);
-- Discounts of an outbound invoice by kind (PR, CO, ES, SF, IC, SP, SC, TR).
CREATE TABLE IF NOT EXISTS korva_mat.nota_saida_desconto (
  id_nota_saida_desconto numeric PRIMARY KEY,
  sequencial_nota_saida  numeric NOT NULL REFERENCES korva_mat.nota_saida,
  tipo                   varchar(2) NOT NULL,
  percentual             numeric(7,2),
  valor                  numeric(15,2)
);
CREATE INDEX IF NOT EXISTS nota_saida_desconto_nota ON korva_mat.nota_saida_desconto (sequencial_nota_saida);

-- ---- Print data sets ----
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS uf varchar(2);
-- The item's own ICMS situation and rate, where the layouts print them.
ALTER TABLE korva_mat.item_saida_produto
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_icms              numeric(7,4);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric;
ALTER TABLE korva_mat.unidade_medida ADD COLUMN IF NOT EXISTS descricao varchar(60);
ALTER TABLE korva_mat.grupo_material ADD COLUMN IF NOT EXISTS nome varchar(60);
ALTER TABLE korva_mat.material
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_grupo_material numeric;
-- ---- Invoiced-documents list: the list's own screen ----
-- Deleting an invoice from the list takes its items, their lots and its
-- discounts with it.
ALTER TABLE korva_mat.item_saida_produto
  DROP CONSTRAINT IF EXISTS item_saida_produto_sequencial_nota_saida_fkey,
  ADD CONSTRAINT item_saida_produto_sequencial_nota_saida_fkey
    FOREIGN KEY (sequencial_nota_saida) REFERENCES korva_mat.nota_saida ON DELETE CASCADE;
ALTER TABLE korva_mat.item_saida_produto_lote
  DROP CONSTRAINT IF EXISTS item_saida_produto_lote_sequencial_item_saida_produto_fkey,
  ADD CONSTRAINT item_saida_produto_lote_sequencial_item_saida_produto_fkey
    FOREIGN KEY (sequencial_item_saida_produto) REFERENCES korva_mat.item_saida_produto ON DELETE CASCADE;
ALTER TABLE korva_mat.nota_saida_desconto
  DROP CONSTRAINT IF EXISTS nota_saida_desconto_sequencial_nota_saida_fkey,
  ADD CONSTRAINT nota_saida_desconto_sequencial_nota_saida_fkey
    FOREIGN KEY (sequencial_nota_saida) REFERENCES korva_mat.nota_saida ON DELETE CASCADE;

-- ---- Document report of the invoiced-documents list ----
ALTER TABLE korva_mat.item_saida_produto
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe        numeric(7,2);

-- ---- Printed numbers ----
-- A printed invoice's number is unique in its company, species and series:
-- the print's write-back is refused rather than print a number twice
-- (unprinted invoices keep the run's provisional numbers, which may meet a
-- printed one).
CREATE UNIQUE INDEX IF NOT EXISTS nota_saida_numero_impresso
  ON korva_mat.nota_saida (codigo_empresa, especie, serie, nota_saida) WHERE situacao = 'I';
-- ---- Load-list closing screen: the supplier of a return invoice ----
CREATE TABLE IF NOT EXISTS korva_mat.fornecedor (
  codigo_fornecedor numeric PRIMARY KEY,
  id_entidade       numeric,
  razao_social      varchar(100)
);
ALTER TABLE korva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric REFERENCES korva_mat.fornecedor;
-- ---- Invoice detail: items, batches and discounts ----
-- The invoice detail reads and writes the invoicing run's items under the
-- names it knows: korva_ven.item_saida_produto and its batches are views of
-- the run's tables (one key, one sequence), updatable as plain tables.
ALTER TABLE korva_mat.item_saida_produto
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida       varchar(1),
  ADD COLUMN IF NOT EXISTS valor_unitario_pauta      numeric(15,4),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric,
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao  numeric,
  ADD COLUMN IF NOT EXISTS aliquota_reducao          numeric(7,4);
ALTER TABLE korva_mat.item_saida_produto_lote
  ADD COLUMN IF NOT EXISTS id_lote       numeric,
  ADD COLUMN IF NOT EXISTS numero_caixa  numeric,
  ADD COLUMN IF NOT EXISTS data_producao timestamp(0) without time zone;
CREATE OR REPLACE VIEW korva_ven.item_saida_produto AS
SELECT sequencial_item_saida_produto id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
       sequencial_produto, quantidade, peso_liquido peso, peso_bruto, valor_unitario, valor_unitario_pauta,
       tipo_unidade_medida, sequencial_conta_corrente, desconto, codigo_natureza_operacao, aliquota_icms,
       aliquota_reducao, codigo_unidade_medida, valor_total
  FROM korva_mat.item_saida_produto;
CREATE OR REPLACE VIEW korva_ven.item_saida_produto_lote AS
SELECT id_item_saida_produto_lote, sequencial_item_saida_produto id_item_saida_produto, id_lote, peso,
       numero_caixa, data_producao, numero_lote, quantidade, id_item_pedido_lote
  FROM korva_mat.item_saida_produto_lote;
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_saida_desconto;
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS peso_bruto     numeric(15,4),
  ADD COLUMN IF NOT EXISTS especie_volume varchar(30),
  ADD COLUMN IF NOT EXISTS marca          varchar(30);
ALTER TABLE korva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS frete_valor_fixo numeric(1);
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1),
  ADD COLUMN IF NOT EXISTS tabela_pauta           numeric;
CREATE INDEX IF NOT EXISTS tributacao_saida_nota ON korva_fis.tributacao_saida (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_tributacao_saida;
-- Cancellation: whether the cancelled order wants a new invoice to print.
ALTER TABLE korva_ven.pedido
  ADD COLUMN IF NOT EXISTS reimprimir_nota numeric(1);
ALTER TABLE korva_mat.item_saida_produto ALTER COLUMN desconto SET DEFAULT 0;
-- A new meatpacking invoice takes the company's default carrier.
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;
-- ---- Manual invoices: their service items, plate and own IPI ----
CREATE TABLE IF NOT EXISTS korva_mat.item_nota_servico (
  sequencial_item_nota_servico numeric PRIMARY KEY,
  sequencial_nota_saida        numeric NOT NULL REFERENCES korva_mat.nota_saida,
  tipo                         varchar(1) DEFAULT 'P',
  codigo_produto               varchar(20),
  descricao                    varchar(4000),
  quantidade                   numeric(15,3),
  valor_unitario               numeric(15,4),
  valor_total                  numeric(15,2),
  peso                         numeric(15,3),
  inss                         numeric(15,2),
  irrf                         numeric(15,2),
  ipi                          numeric(7,2),
  ipi_valor                    numeric(15,2),
  icms                         numeric(7,2),
  codigo_situacao_tributaria   varchar(3),
  codigo_unidade_medida        varchar(5)
);
CREATE INDEX IF NOT EXISTS item_nota_servico_nota ON korva_mat.item_nota_servico (sequencial_nota_saida);
ALTER TABLE korva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(10),
  ADD COLUMN IF NOT EXISTS valor_ipi     numeric(15,2);
-- The service tax rate of a manual invoice's service item.
ALTER TABLE korva_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS iss numeric(7,2);
