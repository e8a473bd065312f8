-- The sending of an invoice's divergences to analysis is undone (back to the
-- situation it left) only while the console has resolved none of them.
CREATE FUNCTION korva_mat.nota_entrada_analise_confere() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF OLD.situacao = 'O' AND NEW.situacao IS DISTINCT FROM 'O' AND NEW.situacao IS NOT DISTINCT FROM OLD.situacao_anterior
     AND NOT has_column_privilege(current_user, 'korva_mat.nota_entrada', 'autorizacao_baixa_pendente', 'UPDATE')
     AND EXISTS (SELECT 1 FROM korva_mat.nota_entrada_divergencia d
                  WHERE d.sequencial_nota_entrada = NEW.sequencial_nota_entrada
                    AND coalesce(d.situacao, '') <> 'P') THEN
    RAISE EXCEPTION 'É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos antes de Desfazer o Envio!'
      USING ERRCODE = '42501';
  END IF;
  RETURN NEW;
END $$;
CREATE TRIGGER nota_entrada_analise_confere BEFORE UPDATE OF situacao ON korva_mat.nota_entrada
  FOR EACH ROW EXECUTE FUNCTION korva_mat.nota_entrada_analise_confere();
