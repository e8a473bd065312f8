-- korva.pkg_korva__set_usuario(usuario): the user the database's routines record as the author of their work (setting korva.usuario; undone with a rolled-back transaction).
CREATE OR REPLACE FUNCTION korva.pkg_korva__set_usuario(p_usuario varchar)
RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('korva.usuario', coalesce(p_usuario, ''), false);
$$;

-- korva_fis.pkg_mdfe__descricao_situacao(situacao): the name of a cargo manifest's state.
CREATE OR REPLACE FUNCTION korva_fis.pkg_mdfe__descricao_situacao(p_situacao varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao
           WHEN 'D' THEN 'Digitação'
           WHEN 'P' THEN 'Processamento'
           WHEN 'A' THEN 'Autorizado'
           WHEN 'E' THEN 'Encerrado'
           WHEN 'C' THEN 'Cancelado'
           WHEN 'R' THEN 'Rejeitado'
           ELSE p_situacao
         END::varchar
$$;

-- korva_nfe.pkg_nota_fiscal__cancela_nota_saida(id): the invoice of a cancelled NF-e becomes cancelled ('C'); nothing while the NF-e is not 'C'. As the owner: the invoice follows its NF-e, which the centre cancels without the right to cancel orders and invoices by hand.
CREATE OR REPLACE FUNCTION korva_nfe.pkg_nota_fiscal__cancela_nota_saida(p_id_nota_fiscal numeric)
RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  UPDATE korva_mat.nota_saida n SET situacao = 'C'
    FROM korva_nfe.nota_fiscal f
   WHERE f.id_nota_fiscal = p_id_nota_fiscal AND f.situacao = 'C'
     AND n.id_nota_fiscal = f.id_nota_fiscal AND n.situacao IS DISTINCT FROM 'C';
END $$;

-- korva_nfe.pkg_nota_fiscal__cancelar_nfe(id, reimprime, justificativa, data, motivo, recepcao, pedido_destino): the least the centre expects: the run is recorded with what it was handed, the NF-e becomes cancelled ('C') with its justification, date and the user of korva.usuario, and so does its invoice (a cancelled NF-e leaves no printed invoice on its load list); commits nothing.
CREATE OR REPLACE FUNCTION korva_nfe.pkg_nota_fiscal__cancelar_nfe(
  p_id_nota_fiscal numeric, p_reimprime_nota integer, p_justificativa varchar, p_data_cancelamento timestamp,
  p_motivo_cancelamento varchar, p_id_recepcao_fisica numeric, p_sequencia_pedido_destino numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_usuario varchar := upper(nullif(current_setting('korva.usuario', true), ''));
BEGIN
  INSERT INTO korva_nfe.nota_fiscal_cancelamento (id_nota_fiscal, reimprime_nota, justificativa, data_cancelamento,
                                                  motivo_cancelamento, id_recepcao_fisica, sequencia_pedido_destino,
                                                  usuario)
  VALUES (p_id_nota_fiscal, p_reimprime_nota, p_justificativa, p_data_cancelamento, p_motivo_cancelamento,
          p_id_recepcao_fisica, p_sequencia_pedido_destino, v_usuario);
  UPDATE korva_nfe.nota_fiscal
     SET situacao = 'C', justificativa_cancelamento = p_justificativa, data_cancelamento = p_data_cancelamento,
         usuario_cancelamento = v_usuario
   WHERE id_nota_fiscal = p_id_nota_fiscal;
  PERFORM korva_nfe.pkg_nota_fiscal__cancela_nota_saida(p_id_nota_fiscal);
END $$;
