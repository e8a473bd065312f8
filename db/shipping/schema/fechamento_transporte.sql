-- Transport data and lot-formation remittances of the load-list closing screen.

CREATE INDEX IF NOT EXISTS pesagem_empresa_criacao ON korva_pec.pesagem (codigo_empresa, data_criacao);

CREATE INDEX IF NOT EXISTS nota_entrada_fornecedor ON korva_mat.nota_entrada (codigo_fornecedor);
CREATE INDEX IF NOT EXISTS romaneio_nota_entrada ON korva_ven.romaneio (sequencial_nota_entrada);

CREATE INDEX IF NOT EXISTS produto_ean_produto ON korva_ven.produto_ean (codigo_empresa, codigo_produto, natureza);

-- The cargo types of the electronic cargo manifest.
CREATE OR REPLACE VIEW korva_fis.v_tipo_carga AS
SELECT t.codigo "Código", t.descricao "Descrição"
  FROM (VALUES ('01', 'Granel sólido'), ('02', 'Granel líquido'), ('03', 'Frigorificada'),
               ('04', 'Conteinerizada'), ('05', 'Carga Geral'), ('06', 'Neogranel'),
               ('07', 'Perigosa (granel sólido)'), ('08', 'Perigosa (granel líquido)'),
               ('09', 'Perigosa (carga frigorificada)'), ('10', 'Perigosa (conteinerizada)'),
               ('11', 'Perigosa (carga geral)')) t (codigo, descricao);

CREATE INDEX IF NOT EXISTS item_nota_nota ON korva_nfe.item_nota (id_nota_fiscal, codigo_material);

-- Return reports of an order (an order with one no longer counts against a
-- remittance's balance).
CREATE TABLE IF NOT EXISTS korva_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric PRIMARY KEY,
  sequencial_pedido numeric,
  -- A return occurrence settled by a credit voucher (OPCAO_DEVOLUCAO 'C'): the
  -- inbound return invoice, the outbound invoice it returns and whether the
  -- voucher was used.
  opcao_devolucao         varchar(1),
  sequencial_nota_entrada numeric,
  sequencial_nota_saida   numeric,
  voucher_utilizado       numeric(1) DEFAULT 0,
  -- A re-delivery's bulletin: its operation "R", reason and who wrote it.
  operacao                      varchar(1),
  codigo_motivo_devolucao_venda numeric,
  observacao                    varchar(400),
  usuario                       varchar(30),
  data                          timestamp(0) without time zone,
  -- Re-invoicing an occurrence report: the report's items to invoice again,
  -- the vehicle that brought them back, and the orders that re-invoice them.
  codigo_empresa            numeric,
  refaturamento             numeric(1) DEFAULT 0,
  tipo_refaturamento        varchar(1),
  uf_placa                  varchar(2),
  placa_veiculo             varchar(10),
  placa_carreta             varchar(10),
  placa_carreta2            varchar(10),
  numero_lacre              varchar(30),
  sequencial_transportadora numeric,
  codigo_veiculo            numeric,
  pendente_refaturamento numeric(1) DEFAULT 0,
  situacao varchar(1),
  -- Return-occurrence bulletins taken by an inbound return invoice: their
  -- customer, whether goods come back physically, and the taken flag kept for
  -- categories whose return invoice the firm does not print.
  codigo_cliente       numeric,
  gera_recepcao_fisica numeric(1) DEFAULT 0,
  nota_entrada         numeric(1) DEFAULT 0 NOT NULL
);
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_pedido ON korva_ven.boletim_ocorrencia_dev (sequencial_pedido);

CREATE INDEX IF NOT EXISTS item_pedido_exportacao_nota ON korva_ven.item_pedido_exportacao (sequencial_nota_saida, codigo_material);
CREATE INDEX IF NOT EXISTS nota_saida_nota_fiscal ON korva_mat.nota_saida (id_nota_fiscal);

CREATE INDEX IF NOT EXISTS preco_frete_faixa_km_item ON korva_ven.preco_frete_faixa_km (id_preco_frete_destino_item);
CREATE INDEX IF NOT EXISTS preco_frete_faixa_kg_frota ON korva_ven.preco_frete_faixa_kg (id_preco_frete_destino_frota);
CREATE INDEX IF NOT EXISTS item_nota_material ON korva_nfe.item_nota (codigo_material);
