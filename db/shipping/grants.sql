-- Rights on the tables and routines of shipping, by concern (core/grants.sql
-- holds the helpers these use, the schemas' and the shared tables' rights).
-- ---- Closing screen: transport lookups and lot-formation remittances ----
GRANT SELECT ON korva_ven.produto_ean TO korva_user;
GRANT SELECT ON korva_mat.ean_homologado TO korva_user;
GRANT SELECT ON korva_fis.v_tipo_carga TO korva_user;
GRANT SELECT ON korva_nfe.item_nota TO korva_user;
GRANT SELECT ON korva_ven.boletim_ocorrencia_dev TO korva_user;
GRANT INSERT, DELETE ON korva_ven.item_pedido_exportacao TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_item_pedido_expedir TO korva_user;
GRANT SELECT ON korva_ven.preco_frete_faixa_km TO korva_user;
GRANT SELECT ON korva_ven.preco_frete_faixa_kg TO korva_user;
-- ---- Returns of customers ----
-- A print marks a return: only its state and its form number change.
GRANT SELECT, UPDATE (situacao, numero_nota_entrada) ON korva_ven.devolucao_cliente TO korva_user;
GRANT SELECT ON korva_ven.devolucao_cliente_nota, korva_ven.devolucao_cliente_item TO korva_user;
-- ---- Returns numbered by the configuration ----
-- The Paquimbeira return reads its items' batches and the material's family
-- and group; its marking stamps the batches' documento (granted above).
GRANT SELECT ON korva_ven.devolucao_cliente_item_lote, korva_mat.familia, korva_mat.grupo TO korva_user;
-- ---- Return reasons and the goods-return wizard ----
-- The reasons register writes the reasons; the wizard registers the return
-- and its payable title's link, and updates the returned lines.
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_ven.motivo_devolucao_venda TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_motivo_devolucao_venda, korva_ven.sq_devolucao_pedido,
  korva_ven.sq_devolucao_pedido_pagar TO korva_user;
GRANT SELECT ON korva_ven.setor_ocorrencia_devolucao TO korva_user;
GRANT INSERT ON korva_ven.devolucao_pedido TO korva_user;
GRANT SELECT, INSERT ON korva_ven.devolucao_pedido_pagar TO korva_user;
-- ---- Freight bills from invoiced notes and cargo manifests ----
-- The automatic freight reads the entry batches' tares; the manifest screens
-- write the manifests and their invoices.
GRANT SELECT ON korva_pcp.lote_entrada TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.manifesto_carga, korva_pec.item_manifesto_carga TO korva_user;
GRANT USAGE ON SEQUENCE korva_pec.sq_manifesto_carga, korva_pec.sq_item_manifesto_carga TO korva_user;
-- ---- Sales orders: shipping criteria of an order line ----
-- The item screen writes every column but AUTOMATICO, which the loading sets.
GRANT SELECT, DELETE ON korva_ven.criterio_expedicao TO korva_user;
GRANT INSERT (id_criterio_expedicao, sequencial_item_pedido, data_inicial, data_final, quantidade, usuario_criacao,
              numero_lote, criterio),
      UPDATE (id_criterio_expedicao, sequencial_item_pedido, data_inicial, data_final, quantidade, usuario_criacao,
              numero_lote, criterio)
  ON korva_ven.criterio_expedicao TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_criterio_expedicao TO korva_user;
-- ---- Shipped boxes moved between orders ----
-- Each move writes or undoes its label-control row; the box's reception
-- consistency follows its order or is dropped by the source's category.
GRANT SELECT, INSERT, DELETE ON korva_ven.controle_etiqueta TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_controle_etiqueta TO korva_user;
GRANT SELECT, UPDATE (sequencial_pedido), DELETE ON korva_ven.consistencia_item_recepcao TO korva_user;
GRANT SELECT ON korva_pcp.item_tabela_pcp TO korva_user;
-- A box leaving for the master database leaves this one; the master's own
-- routines and its next box key are reached by the plants through these.
GRANT DELETE ON korva_ven.item_pedido_lote TO korva_user;
GRANT INSERT ON korva_ven.chamada_master TO korva_user;
GRANT SELECT ON korva_ven.proximo_item_pedido_lote TO korva_user;
